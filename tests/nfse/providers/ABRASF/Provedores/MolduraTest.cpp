#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fiscal/core/DFeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteMoldura {

const char* const Cabecalho = "<cabecalho versao=\"1\">x</cabecalho>";
const char* const Mensagem = "<m>á</m>";

// An ABRASF 2 profile of the shape most providers use: "nfse:{Op}Request"
// bound on the envelope to the table's NameSpace, the header and the data
// escaped, the action on that namespace, the answer escaped in "outputXML".
const TPerfilProvedor& PerfilMoldura() {
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P;
    P.Uris = {{"WebService", TFonteUri::fuNameSpace}, {"Operacoes", TFonteUri::fuSecao}};
    TOperacoesPerfil& O = P.Operacoes;
    O.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
    O.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
    O.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
    O.Acao = {TOrigemAcao::oaPapel, "Operacoes"};
    O.Caminho = {"outputXML", "{Resposta}"};
    O.Linhas = {{TOperacaoNFSe::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
                {TOperacaoNFSe::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"}};
    P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
    P.Escritor = {{"NrOcorrOptanteSimplesNacional", -1}};
    return P;
  }();
  return Perfil;
}

class Moldura : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    FRegistro = TRegistroProvedores();
    FRegistro.Registra(TnfseProvedor::proTinus,
                       FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilMoldura()));
  }

  template <class TChamada>
  static std::string Erro(TChamada Chamada) {
    try {
      Chamada();
    } catch (const EVEZuDFeException& E) {
      return E.what();
    }
    return {};
  }
};

// A municipality without addresses is refused when loaded, before any request.
TEST_F(Moldura, EnderecoVazioRecusadoAntesDaRequisicao) {
  for (const bool Homologacao : {false, true}) {
    SCOPED_TRACE(Homologacao);
    try {
      Municipio("Tinus", "2.02", Homologacao, false);
      ADD_FAILURE() << "carregado sem endereços";
    } catch (const EVEZuDFeException& E) {
      EXPECT_NE(std::string(E.what()).find(std::string("não tem os endereços do provedor Tinus. "
                                                       "Informe a chave ") +
                                           (Homologacao ? "Hom" : "Pro") + "Recepcionar"),
                std::string::npos)
          << E.what();
    }
  }
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(Moldura, ServicoSemOperacaoNaoImplementado) {
  Municipio("Tinus", "2.02");
  ASSERT_FALSE(Provedor().PegaUrlServico(TOperacaoNFSe::opConsultarSituacao).empty());
  EXPECT_EQ(Erro([&] { ServicoWeb(TOperacaoNFSe::opConsultarSituacao); }),
            "Serviço não implementado para este provedor.");
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(Moldura, OcorrenciaMenosUmSuprimeATag) {
  Municipio("Tinus", "2.02");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.OptanteSimplesNacional = TnfseSimNao::snSim;
  std::string Xml, Alertas;
  ASSERT_TRUE(Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas)) << Alertas;
  EXPECT_EQ(Xml.find("OptanteSimplesNacional"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<Competencia>"), std::string::npos);
}

TEST_F(Moldura, EnvelopeAcaoECaminhoPelaForma) {
  for (const bool Homologacao : {false, true}) {
    SCOPED_TRACE(Homologacao);
    Municipio("Tinus", "2.02", Homologacao);
    Responde([](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<RecepcionarLoteRpsResponse><outputXML>&lt;?xml version=\"1.0\"?&gt;&lt;"
             "EnviarLoteRpsResposta&gt;&lt;ok/&gt;&lt;/EnviarLoteRpsResposta&gt;</outputXML>"
             "</RecepcionarLoteRpsResponse></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
    EXPECT_EQ(Chama(*W, TOperacaoNFSe::opRecepcionar, Cabecalho, Mensagem),
              "<EnviarLoteRpsResposta><ok/></EnviarLoteRpsResposta>");
    const TRequisicaoRecebida R = Recebidas().back();
    EXPECT_EQ(R.Caminho.substr(R.Caminho.rfind('/')), "/Recepcionar");
    EXPECT_EQ(R.SoapAction, ValorPapel("Operacoes", false) + "RecepcionarLoteRps");
    EXPECT_EQ(R.Corpo,
              "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:nfse=\"" + ValorPapel("NameSpace", Homologacao) + "\"><soapenv:Header/>"
              "<soapenv:Body><nfse:RecepcionarLoteRpsRequest><nfseCabecMsg>&lt;cabecalho "
              "versao=\"1\"&gt;x&lt;/cabecalho&gt;</nfseCabecMsg><nfseDadosMsg>&lt;m&gt;á&lt;/m"
              "&gt;</nfseDadosMsg></nfse:RecepcionarLoteRpsRequest></soapenv:Body>"
              "</soapenv:Envelope>");
  }
}

}  // namespace TesteMoldura
}  // namespace
