#include "ZANAPI/Status.h"

#include <gtest/gtest.h>


using namespace ZANAPI;

TEST(StatusNames, NamesNumbersAndFallbacks) {
  struct Case {
    int code;
    const char *name;
  } cases[] = {{WS_Success, "WS_Success"},
               {0, "WS_Success"},
               {-1, "WS_CommServ_Failure"},
               {-20, "WS_CommServ_StatusCommon_BannedAddress"},
               {-1224, "WS_DirServ_MultiGetFailedAllRequests"},
               {-1500, "WS_AuthServ_BadPubKeyBlock"},
               {-1504, "WS_AuthServ_CRCFailed"},
               {-1511, "WS_AuthServ_NotInCommunity"},
               {-1510, "-1510"},
               {-1902, "WS_EventServ_InvalidDataType"},
               {-2532, "WS_RoutingServG2_MustBeModerator"},
               {-2533, "-2533"},
               {-2534, "WS_RoutingServG2_MustBeSelf"},
               {-2550, "WS_RoutingServG2_TooManyRecipients"},
               {-2617, "WS_ProfileServ_RemoveNewsLettersFailed"},
               {-2805, "-2805"},
               {-2806, "WS_DBProxyServ_UserDoesNotExist"},
               {-2814, "WS_DBProxyServ_OutOfDate"},
               {-2815, "WS_DBProxyServ_OutOfDateNoUpdate"},
               {-2816, "WS_DBProxyServ_ValidNotLatest"},
               {-2900, "WS_DBProxyServ_GameSpecificErrorStart"},
               {-2903, "WS_DBProxyServ_GameSpecificWarriorNameDoesNotExist"},
               {-2999, "WS_DBProxyServ_GameSpecificErrorEnd"},
               {-2950, "DBProxyServ_GameSpecificError-2950"},
               {-2899, "-2899"},
               {-3000, "-3000"},
               {10004, "WS_WSAEINTR"},
               {10035, "WS_WSAEWOULDBLOCK"},
               {10061, "WS_WSAECONNREFUSED"},
               {10071, "WS_WSAEREMOTE"},
               {10010, "10010"},
               {10101, "WS_WSAEDISCON"},
               {100000, "WS_Pending"},
               {100005, "WS_AwaitingCompletion"},
               {100013, "WS_AuthRequired"},
               {100014, "100014"},
               {100015, "WS_AsyncSocket_InvalidSocket"},
               {100053, "WS_ServerReq_FailedAllServers"},
               {100094, "WS_HTTP_TooManyRedirects"},
               {100107, "WS_MatchlinkSupport_ConnError"},
               {100108, "100108"}};
  for (const Case &c : cases)
    EXPECT_STREQ(StatusToString(c.code), c.name) << c.code;
  EXPECT_EQ(WS_None, 100004);
  EXPECT_EQ(WS_WSAECONNREFUSED, 10061);
  EXPECT_EQ(WS_HTTP_TooManyRedirects, 100094);
}
