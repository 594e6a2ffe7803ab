#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteGerarNfseV1 {

using O = TOperacaoNFSe;

// GerarNfse on ABRASF 1 in its plain form: the RPS list in "GerarNfseEnvio",
// sent as child XML and answered by the response element itself.
TPerfilProvedor PerfilGerar(bool IgnoraIncompleta, bool SemNamespace) {
  TPerfilProvedor P;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarUnitario = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Geral.NumMaxRpsGerar = 1;
  if (SemNamespace) P.Mensagens.Elementos = {{&TConfigMsgDados::GerarNFSe, ""}};
  TGerarNfseV1 G;
  G.IgnoraNotaIncompleta = IgnoraIncompleta;
  P.GerarNfseV1 = G;
  P.Schemas.Validar = false;
  P.Operacoes.Forma.Envoltorios = {{"{Op}"}};
  P.Operacoes.Caminho = {"{Resposta}"};
  P.Operacoes.Linhas = {{O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
                        {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"}};
  return P;
}

const TPerfilProvedor PerfilEstrito = PerfilGerar(false, false);
const TPerfilProvedor PerfilTolerante = PerfilGerar(true, true);

class GerarNfseV1 : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    FRegistro = TRegistroProvedores();
    FRegistro.Registra(TnfseProvedor::proTinus,
                       FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilEstrito));
    FRegistro.Registra(TnfseProvedor::proHorus,
                       FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilTolerante));
  }

  // The notes 1 to N (RPS numbers), the answer given, GerarNfse emitted.
  const TNFSeEmiteResponse& Gera(const char* Provedor, int Notas, const std::string& Resposta) {
    C->NotasFiscais().Clear();
    Municipio(Provedor, "1.00");
    Provedor_().PegaConfigGeral().NumMaxRpsGerar = 5;
    for (int N = 1; N <= Notas; ++N) NovaNota().NFSe.IdentificacaoRps.Numero = std::to_string(N);
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<GerarNfseResposta>" + Resposta + "</GerarNfseResposta></s:Body></s:Envelope>";
    });
    C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
    return C->WebService().Emite;
  }
  TVEZuNFSeXProvider& Provedor_() { return Provedor(); }

  static std::vector<std::string> Codigos(const TNFSeEmiteResponse& R) {
    std::vector<std::string> V;
    for (size_t I = 0; I < R.Erros.Count(); ++I) V.push_back(R.Erros.PegaItem(I).Codigo);
    return V;
  }
};

// A returned note of the RPS; no RPS number: no "IdentificacaoRps".
std::string Comp(const std::string& Numero, const std::string& Rps) {
  const std::string Identificacao =
      Rps.empty() ? std::string()
                  : "<IdentificacaoRps><Numero>" + Rps +
                        "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>";
  return "<CompNfse><Nfse><InfNfse><Numero>" + Numero + "</Numero><CodigoVerificacao>CV" +
         Numero + "</CodigoVerificacao><DataEmissao>2024-03-15T10:21:00</DataEmissao>" +
         Identificacao +
         "<Servico><Valores><ValorServicos>100.00</ValorServicos></Valores></Servico>"
         "</InfNfse></Nfse></CompNfse>";
}

std::string Mensagens(const std::string& Lista, const std::string& Codigo) {
  return "<" + Lista + "><MensagemRetorno><Codigo>" + Codigo + "</Codigo><Mensagem>Falha " +
         Codigo + "</Mensagem></MensagemRetorno></" + Lista + ">";
}

// More notes than the maximum: "X003" naming both counts, nothing built or sent.
TEST_F(GerarNfseV1, AcimaDoMaximoNadaMontado) {
  Municipio("Tinus", "1.00");
  NovaNota();
  NovaNota().NFSe.IdentificacaoRps.Numero = "124";
  Responde([](O) { return std::string("<r/>"); });
  C->Emite("1", TModoEnvioNFSe::envGerarNFSe, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(Codigos(R), std::vector<std::string>{"X003"});
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao,
            "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");
  EXPECT_TRUE(R.XmlEnvio.empty());
  EXPECT_TRUE(Recebidas().empty());
}

// The root declares GerarNFSe's namespace, and nothing when it is empty; the
// RPS go in as "Rps" without line breaks, the batch's own elements absent.
TEST_F(GerarNfseV1, EnvelopeDaListaDeRps) {
  const struct {
    const char* Provedor;
    std::string Abertura;
  } Casos[] = {
      {"Tinus", "<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><Rps"},
      {"Horus", "<GerarNfseEnvio><Rps"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Provedor);
    const TNFSeEmiteResponse& R = Gera(Caso.Provedor, 1, Comp("9", "1"));
    EXPECT_EQ(R.XmlEnvio.rfind(Caso.Abertura, 0), 0u) << R.XmlEnvio;
    EXPECT_EQ(R.XmlEnvio.find('\n'), std::string::npos);
    EXPECT_EQ(R.XmlEnvio.find("LoteRps"), std::string::npos);
    EXPECT_EQ(R.XmlEnvio.find("<?xml"), std::string::npos);
    EXPECT_NE(Recebidas().back().Corpo.find("<GerarNfse><GerarNfseEnvio"), std::string::npos);
  }
}

// The answer's notes: each loaded into the note of its RPS; no list "X202",
// an empty one "X203"; a note without its RPS path ends the reading with
// "X999" unless the provider skips it.
TEST_F(GerarNfseV1, NotasDaResposta) {
  const struct {
    const char* Nome;
    const char* Provedor;
    std::string Resposta;
    std::vector<std::string> Erros;
    std::vector<std::string> NumerosNFSe;  // of the notes 1, 2 and 3
  } Casos[] = {
      {"tres notas", "Tinus",
       "<Protocolo>P9</Protocolo><ListaNfse>" + Comp("903", "3") + Comp("901", "1") +
           Comp("902", "2") + "</ListaNfse>",
       {}, {"901", "902", "903"}},
      {"sem lista", "Tinus", "<Protocolo>P9</Protocolo>", {"X202"}, {"", "", ""}},
      {"lista vazia", "Tinus", "<ListaNfse/>", {"X203"}, {"", "", ""}},
      {"incompleta estrita", "Tinus",
       "<ListaNfse>" + Comp("901", "1") + Comp("905", "") + Comp("903", "3") + "</ListaNfse>",
       {"X999"}, {"901", "", ""}},
      {"incompleta ignorada", "Horus",
       "<ListaNfse>" + Comp("901", "1") + Comp("905", "") + Comp("903", "3") + "</ListaNfse>",
       {}, {"901", "", "903"}},
      {"so incompletas", "Horus", "<ListaNfse>" + Comp("905", "") + "</ListaNfse>", {"X203"},
       {"", "", ""}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    const TNFSeEmiteResponse& R = Gera(Caso.Provedor, 3, Caso.Resposta);
    EXPECT_EQ(Codigos(R), Caso.Erros) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
    EXPECT_EQ(R.Sucesso, Caso.Erros.empty());
    ASSERT_EQ(C->NotasFiscais().Count(), 3u);
    for (size_t I = 0; I < 3; ++I)
      EXPECT_EQ(C->NotasFiscais().PegaItem(I).NFSe.Numero, Caso.NumerosNFSe[I]) << I;
  }
  const TNFSeEmiteResponse& R = Gera("Tinus", 1, "<DataRecebimento>2024-03-15T10:21:00"
                                                 "</DataRecebimento><Protocolo>P9</Protocolo>"
                                                 "<ListaNfse>" + Comp("901", "1") + "</ListaNfse>");
  EXPECT_EQ(R.Protocolo, "P9");
  EXPECT_GT(R.Data, 0);
}

// Each message once: a batch list alone is the family's fallback and is
// not read again; both lists are both read.
TEST_F(GerarNfseV1, MensagensDasDuasListas) {
  const struct {
    const char* Nome;
    std::string Resposta;
    std::vector<std::string> Erros;
  } Casos[] = {
      {"so a do lote", Mensagens("ListaMensagemRetornoLote", "L1"), {"L1", "X202"}},
      {"so a primeira", Mensagens("ListaMensagemRetorno", "E1"), {"E1", "X202"}},
      {"as duas",
       Mensagens("ListaMensagemRetorno", "E1") + Mensagens("ListaMensagemRetornoLote", "L1"),
       {"E1", "L1", "X202"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    const TNFSeEmiteResponse& R = Gera("Tinus", 1, Caso.Resposta);
    EXPECT_EQ(Codigos(R), Caso.Erros);
    EXPECT_FALSE(R.Sucesso);
  }
}

// The asynchronous batch keeps the family's message.
TEST_F(GerarNfseV1, LoteAssincronoDaFamilia) {
  Municipio("Tinus", "1.00");
  NovaNota();
  Responde([](O) { return std::string("<r/>"); });
  C->Emite("1", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  EXPECT_EQ(R.XmlEnvio.rfind("<EnviarLoteRpsEnvio", 0), 0u) << R.XmlEnvio;
  EXPECT_NE(R.XmlEnvio.find("<QuantidadeRps>1</QuantidadeRps>"), std::string::npos);
}

}  // namespace TesteGerarNfseV1
}  // namespace
