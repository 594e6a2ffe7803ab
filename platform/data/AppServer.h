#pragma once
// The provider interface a dataset reads and saves through, providers named by
// text: the server's modules implement it, and so does the client's connection.
#include <string>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/Valor.h"

class TParams;

class IAppServer {
public:
  virtual ~IAppServer() = default;

  // An encoded data packet of at most Count rows (-1 all) of the provider's
  // query. The first read of an open (Continuacao false) opens the query with
  // the parameters and, where the provider allows it, the command text; the
  // next reads go on where the last packet stopped.
  virtual std::string AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                                    const std::string& CommandText, const TParams& Params) = 0;
  // Applies an encoded delta and answers the rows it could not apply. When
  // more than MaxErrors rows fail (-1: no limit) the provider stops, and the
  // dataset keeps its whole change log. The rows under a failed row are not applied.
  virtual std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string& ProviderName,
                                                      const std::string& Delta, int MaxErrors) = 0;
  virtual TValor AS_DataRequest(const std::string& ProviderName, const TValor& Data) = 0;
  virtual void AS_Execute(const std::string& ProviderName, const std::string& CommandText,
                          TParams& Params) = 0;
};
