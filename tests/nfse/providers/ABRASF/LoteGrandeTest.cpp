#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

using namespace NFSe;

namespace {
namespace TesteLoteGrande {

constexpr int Notas = 200000;

// The answer to a batch query of the family: Notas notes, numbered from 1,
// none of them in the component before.
std::string RespostaLote(const std::string& Namespace,
                        const std::function<std::string(const std::string&)>& NotaDe) {
  std::string Lista;
  for (int N = 1; N <= Notas; ++N) Lista += NotaDe(std::to_string(N));
  return "<ConsultarLoteRpsResposta xmlns=\"" + Namespace + "\"><Situacao>4</Situacao>" +
         "<SituacaoLoteRps>4</SituacaoLoteRps><ListaNfse>" + Lista +
         "</ListaNfse></ConsultarLoteRpsResposta>";
}

class LoteGrande : public ComponenteABRASF {
protected:
  // The batch query answered with Corpo, the component without notes.
  const TNFSeConsultaLoteRpsResponse& ConsultaLote(int Cidade_, const std::string& Corpo) {
    Cidade(Cidade_);
    C->NotasFiscais().Clear();
    Responde(Corpo, false);
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Limpa();
    R.Protocolo = "PROT77";
    C->ProvedorSelecionado().ConsultaLoteRps();
    return R;
  }
  void ConfereNotas(const TNFSeConsultaLoteRpsResponse& R) {
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_TRUE(R.Sucesso);
    ASSERT_EQ(C->NotasFiscais().Count(), static_cast<size_t>(Notas));
    EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "1");
    EXPECT_EQ(C->NotasFiscais().PegaItem(Notas - 1).NFSe.Numero, std::to_string(Notas));
  }
};

TEST_F(LoteGrande, ABRASF1) {
  const auto Nota = [](const std::string& N) {
    return "<CompNfse><Nfse><InfNfse><Numero>" + N + "</Numero><IdentificacaoRps><Numero>" + N +
           "</Numero></IdentificacaoRps></InfNfse></Nfse></CompNfse>";
  };
  ConfereNotas(ConsultaLote(
      CidadeC100, RespostaLote("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd", Nota)));
}

TEST_F(LoteGrande, ABRASF2) {
  const auto Nota = [](const std::string& N) {
    return "<CompNfse><Nfse><InfNfse><Numero>" + N +
           "</Numero><DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps>"
           "<IdentificacaoRps><Numero>" + N + "</Numero></IdentificacaoRps></Rps>"
           "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>"
           "</CompNfse>";
  };
  ConfereNotas(ConsultaLote(CidadeA202, RespostaLote("http://www.abrasf.org.br/nfse.xsd", Nota)));
}

}  // namespace TesteLoteGrande
}  // namespace
