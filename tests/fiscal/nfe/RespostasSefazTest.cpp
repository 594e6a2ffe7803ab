// The fake authority's canned answers against the official answer schemas,
// and its services table sending the state's and SVC-AN's requests to
// different addresses.
#include <gtest/gtest.h>

#include "fiscal/nfe/NFeWebServices.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/fiscal/nfe/SefazFalsa.h"

namespace {
const std::string ChaveFalsa = "35240611444777000161550010000000011000000015";
const std::string DigestFalso = "Q0FGRUJBQkVDQUZFQkFCRUNBRkVCQUJFQ0E=";
}  // namespace

TEST(RespostasSefaz, ValidasPelosEsquemasOficiais) {
  const std::string Protocolos = Protocolo(ChaveFalsa, 100, DigestFalso) + Protocolo(ChaveFalsa, 110, DigestFalso) +
                                 Protocolo(ChaveFalsa, 204, DigestFalso);
  const std::string Eventos = RespostaEvento(ChaveFalsa, 1, 135) + RespostaEvento(ChaveFalsa, 2, 136) +
                              RespostaEvento(ChaveFalsa, 3, 155, "110111") + RespostaEvento(ChaveFalsa, 4, 573);
  const struct {
    const char* Caso;
    std::string Resposta;
    const char* Esquema;
  } Casos[] = {
      {"status 107", RetornoStatus(107), "retConsStatServ_v4.00.xsd"},
      {"status 108", RetornoStatus(108), "retConsStatServ_v4.00.xsd"},
      {"lote recebido", RetornoLote(103, "<infRec><nRec>" + NumeroRecibo + "</nRec><tMed>1</tMed></infRec>"),
       "retEnviNFe_v4.00.xsd"},
      {"recibo processado", RetornoRecibo(104, Protocolos), "retConsReciNFe_v4.00.xsd"},
      {"recibo em processamento", RetornoRecibo(105), "retConsReciNFe_v4.00.xsd"},
      {"recibo com denegações e rejeição",
       RetornoRecibo(104, Protocolo(ChaveFalsa, 150, DigestFalso) + Protocolo(ChaveFalsa, 205, DigestFalso) +
                              Protocolo(ChaveFalsa, 301, DigestFalso) + Protocolo(ChaveFalsa, 302, DigestFalso) +
                              Protocolo(ChaveFalsa, 297, DigestFalso)),
       "retConsReciNFe_v4.00.xsd"},
      {"situação 217", RetornoSituacao(217, ChaveFalsa, ""), "retConsSitNFe_v4.00.xsd"},
      {"situação 656", RetornoSituacao(656, ChaveFalsa, ""), "retConsSitNFe_v4.00.xsd"},
      {"situação 108", RetornoSituacao(108, ChaveFalsa, ""), "retConsSitNFe_v4.00.xsd"},
      {"situação 100", RetornoSituacao(100, ChaveFalsa, Protocolo(ChaveFalsa, 100, DigestFalso)),
       "retConsSitNFe_v4.00.xsd"},
      {"lote de eventos", RetornoEventos(Eventos), "retEnvEvento_v1.00.xsd"},
      {"lote de eventos recusado", RetornoEventos(Eventos, 489), "retEnvEvento_v1.00.xsd"},
      {"inutilização 102", RetornoInutilizacao(102), "retInutNFe_v4.00.xsd"},
      {"inutilização 563", RetornoInutilizacao(563), "retInutNFe_v4.00.xsd"},
  };
  for (const auto& C : Casos) EXPECT_EQ(ValidaContraEsquema(C.Resposta, C.Esquema), "") << C.Caso;
}

// One fake for the state, another for SVC-AN: the status query of each
// emission form reaches its own.
TEST_F(NFeWebServices, TabelaComEstadoEContingenciaApartados) {
  const TCertificadosTeste& T = CertificadosTeste();
  TServicoFalso SvcAn({T.ServidorCertificado().string(), T.ServidorChave().string(), T.CA().string()});
  GravaArquivo(FPasta / "servicos.ini", TabelaServicosNFe(Sefaz->Url(""), SvcAn.Url("")));
  Sefaz->Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(108))});
  SvcAn.Responde("POST", CaminhoStatus, "", {200, Envelope("nfeResultMsg", RetornoStatus(107, "4.00", 91))});
  const struct {
    TdfTipoEmissao Forma;
    int cStat;
    size_t NoEstado, NaContingencia;
  } Casos[] = {{teNormal, 108, 1, 0}, {teSVCAN, 107, 1, 1}, {teSCAN, 108, 2, 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.cStat);
    NFe->Configuracoes().Geral().FormaEmissao = C.Forma;
    TNFeStatusServico Status(*NFe);
    Status.Executa();
    EXPECT_EQ(Status.cStat, C.cStat);
    EXPECT_EQ(Recebidas(CaminhoStatus).size(), C.NoEstado);
    EXPECT_EQ(SvcAn.Recebidas().size(), C.NaContingencia);
  }
}
