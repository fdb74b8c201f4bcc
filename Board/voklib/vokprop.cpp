#include "vokprop.h"
#include "vokplane.h"

vokProp::~vokProp() {
  if (plane_)
    plane_->RemoveProp(this);
}
