#include "RefusingPort.h"

#include <unistd.h>

#include "LoopbackServer.h"

namespace net_test {

RefusingPort::RefusingPort() { _socket = LoopbackServer::BindLoopback(_port); }

RefusingPort::~RefusingPort() { ::close(_socket); }

}  // namespace net_test
