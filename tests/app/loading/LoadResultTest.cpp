/*
 * Builds a LoadResult from a response code and an error text and checks the status it derives, one
 * table row per combination. The rows fix the precedence: 404 decides whatever the text says, 500
 * stays UnknownError even with a timeout text, and for 200 and 0 the text is consulted.
 */
#include <gtest/gtest.h>

#include "app/loading/LoadResult.h"

using app::LoadResult;
using app::LoadStatus;

namespace {

struct Case {
  int64_t code;
  const char* error;
  LoadStatus expected;
};

}  // namespace

TEST(LoadResult, ClassifiesByCodeThenByTheFirstMatchingErrorText) {
  // Rows holding two known phrases pin the order of the checks. "x SSL CA certificate error,
  // Request timeout" must give InternalError, so testing for the timeout first would turn it into
  // ConnectionError.
  const Case cases[] = {
      {404, "", LoadStatus::InternalError},
      {404, "Cannot read file: No such file or directory", LoadStatus::InternalError},
      {200, "", LoadStatus::Success},
      // A 200 whose body broke off after the headers is not a delivered file: its text decides.
      {200, "Failed to receive data", LoadStatus::ConnectionError},
      {200, "Request aborted", LoadStatus::Cancel},
      {200, "something odd", LoadStatus::UnknownError},
      {500, "", LoadStatus::UnknownError},
      {500, "Request timeout", LoadStatus::UnknownError},
      {206, "", LoadStatus::UnknownError},
      {0, "", LoadStatus::UnknownError},
      {0, "Request aborted", LoadStatus::Cancel},
      {0, "Cannot resolve destination host", LoadStatus::ConnectionError},
      {0, "Cannot connect to destination host", LoadStatus::ConnectionError},
      {0, "Failed to receive data", LoadStatus::ConnectionError},
      {0, "Received no data in response", LoadStatus::ConnectionError},
      {0, "SSL CA certificate error", LoadStatus::InternalError},
      {0, "Unable to complete SSL connection", LoadStatus::InternalError},
      {0, "502 HTTP/1.1 502 Bad Gateway", LoadStatus::InternalError},
      {0, "Request timeout", LoadStatus::ConnectionError},
      {0, "Cannot write to file: Disk full.", LoadStatus::UnknownError},
      // Earlier rules win; texts are case-sensitive substrings.
      {0, "Request aborted; Cannot connect to destination host", LoadStatus::Cancel},
      {0, "Cannot connect to destination host after Request timeout", LoadStatus::ConnectionError},
      {0, "x SSL CA certificate error, Request timeout", LoadStatus::InternalError},
      {0, "request timeout", LoadStatus::UnknownError},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed code and text tell
  // which row failed.
  for (const auto& c : cases) {
    EXPECT_EQ(LoadResult(c.code, c.error, "file:///a").GetLoadStatus(), c.expected)
        << "code " << c.code << " error \"" << c.error << "\"";
  }
}
