#pragma once
// ISSGoiania: GerarNfse and the query by RPS only; the signature of the
// whole GerarNfse message moved into the RPS, answers read by its own
// steps and city names taken from its own file.
#include <memory>
#include <string>

#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

class TNFSeR_ISSGoiania200 : public TNFSeR_ABRASFv2 {
public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string NomeClasse() const override { return "TNFSeR_ISSGoiania200"; }

  void LeEnderecoPrestador(TElementoXml No, const std::string& Nome) override;
  void LeEnderecoTomador(TElementoXml No) override;
};

class TVEZuNFSeProviderISSGoiania200 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  std::unique_ptr<TNFSeRClass> CriaLeitor(TNFSe& NFSe) override;
  void TrataRetornoEmite(TNFSeEmiteResponse& Resposta) override;
  void TrataRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) override;
};

// The name and UF of the city code in the lines of the city file ("code;
// name;UF"), the code without its first character compared with the first
// field; both empty when no line has it.
void BuscaCidadeISSGoiania(const std::string& Linhas, const std::string& Codigo,
                           std::string& Nome, std::string& UF);
// The GerarNfse request with its first signature moved to the end of
// "Rps", right after "InfDeclaracaoPrestacaoServico"; a request without
// either is kept.
std::string MoveAssinaturaISSGoiania(std::string_view Xml);

}  // namespace NFSe
