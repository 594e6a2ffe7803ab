/*
 * Builds the answer to a batch query with any number of notes and runs the component's query
 * against it. Numeros gives the order, a CompNfseLote function turns each number into a note,
 * RespostaLote joins them, and ConsultaLote feeds the text to the provider.
 */
#include "tests/nfse/providers/ABRASF/LoteGrande.h"

#include <algorithm>
#include <numeric>

#include "nfse/core/NotasFiscais.h"

namespace NFSe {

const std::string NamespaceLoteV1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";
const std::string NamespaceLoteV2 = "http://www.abrasf.org.br/nfse.xsd";

// In this family the RPS identification sits directly in InfNfse; in the other it is nested in the
// declaration.
std::string CompNfseLoteV1(const std::string& Numero) {
  return "<CompNfse><Nfse><InfNfse><Numero>" + Numero + "</Numero><IdentificacaoRps><Numero>" +
         Numero + "</Numero></IdentificacaoRps></InfNfse></Nfse></CompNfse>";
}

std::string CompNfseLoteV2(const std::string& Numero) {
  return "<CompNfse><Nfse><InfNfse><Numero>" + Numero +
         "</Numero><DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps>"
         "<IdentificacaoRps><Numero>" + Numero + "</Numero></IdentificacaoRps></Rps>"
         "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>"
         "</CompNfse>";
}

std::string RespostaLote(const std::string& Namespace, const std::vector<int>& Numeros,
                         const std::function<std::string(const std::string&)>& NotaDe) {
  std::string Lista;
  for (const int N : Numeros) Lista += NotaDe(std::to_string(N));
  return "<ConsultarLoteRpsResposta xmlns=\"" + Namespace + "\"><Situacao>4</Situacao>" +
         "<SituacaoLoteRps>4</SituacaoLoteRps><ListaNfse>" + Lista +
         "</ListaNfse></ConsultarLoteRpsResposta>";
}

std::vector<int> Numeros(int Notas, bool Decrescentes) {
  std::vector<int> R(static_cast<size_t>(Notas));
  // Fills 1, 2, 3 and so on; for 3 notes reversed, the result is 3, 2, 1.
  std::iota(R.begin(), R.end(), 1);
  if (Decrescentes) std::reverse(R.begin(), R.end());
  return R;
}

const TNFSeConsultaLoteRpsResponse& LoteGrande::ConsultaLote(int Cidade_, const std::string& Corpo) {
  Cidade(Cidade_);
  // Notes left from an earlier call would otherwise be counted with those of this answer.
  C->NotasFiscais().Clear();
  Responde(Corpo, false);
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  // Clears first, as the protocol set next must survive until the query.
  R.Limpa();
  R.Protocolo = "PROT77";
  C->ProvedorSelecionado().ConsultaLoteRps();
  return R;
}

}  // namespace NFSe
