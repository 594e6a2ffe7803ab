/*
 * Tests the ISSDigital provider, whose requests carry a login and a secret phrase. The fixture
 * sets fixed credentials before each test, so that the tests can look for those exact values in
 * queries and in the RPS, and check that a cancellation leaves them out. Queries run through the
 * provider against a canned answer, and the data they sent is then cut out of the last recorded
 * request.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteISSDigital {

using O = TOperacaoNFSe;

class ISSDigital : public TBancadaABRASF {
protected:
  // The credentials go in after the base SetUp, because C is used here and belongs to the base
  // fixture. The tests rely on these literal values.
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    E.WSSenha = "senha1";
    E.WSFraseSecr = "frase1";
  }
  // The data the last request carried, still escaped.
  std::string DadosEnviados() const {
    // Needs at least one recorded request whose body holds an <xml> element. The 5 skips the tag
    // itself, and the text stays escaped, so callers search for "&lt;" and not "<".
    const std::string Corpo = Recebidas().back().Corpo;
    const size_t Inicio = Corpo.find("<xml>") + 5;
    return Corpo.substr(Inicio, Corpo.find("</xml>") - Inicio);
  }
  // Gives every operation the same tiny answer. It only lets the query finish, since the callers
  // judge the request and not the result.
  void RespondeVazio() {
    Responde([](O) {
      return std::string(
          "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r>"
          "<return>&lt;X/&gt;</return></r></s:Body></s:Envelope>");
    });
  }
};

TEST_F(ISSDigital, LinhaDoRegistro) {
  // Version "1.00" must give the same authentication flags as the 2.x versions.
  for (const char* Versao : {"2.00", "2.04", "1.00"}) {
    SCOPED_TRACE(Versao);
    Municipio("ISSDigital", Versao);
    ASSERT_NE(C->Provider(), nullptr);
    const TVEZuNFSeXAutenticacao& A = Provedor().PegaConfigGeral().Autenticacao;
    EXPECT_TRUE(A.RequerLogin && A.RequerFraseSecreta);
    EXPECT_FALSE(Provedor().PegaConfigGeral().UseCertificateHTTP);
  }
}

// The range query goes as "ConsultarNfseFaixa" answered under
// "ConsultarNfsePorFaixaResposta", the services rendered under
// "ConsultarNfseServicoPrestado"; the action is the table's.
TEST_F(ISSDigital, EnvelopesEResposta) {
  ConfereEnvelopes(
      "ISSDigital", "2.00", "return",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfsePorFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestado"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

// The password and secret phrase close "Prestador" in four queries only.
TEST_F(ISSDigital, SenhaEFraseNasConsultas) {
  // The closing tag is part of the block, which ties the credentials to the end of "Prestador" and
  // not just to some place in the message.
  const std::string Bloco =
      "&lt;Senha&gt;senha1&lt;/Senha&gt;&lt;FraseSecreta&gt;frase1&lt;/FraseSecreta&gt;"
      "&lt;/Prestador&gt;";
  Municipio("ISSDigital", "2.00");
  // Turned off before the first query, so that these short messages are not held up by schema
  // validation.
  Provedor().PegaConfigSchemas().Validar = false;
  RespondeVazio();

  TNFSeConsultaNFSeporRpsResponse& PorRps = C->WebService().ConsultaNFSeporRps;
  PorRps.NumeroRps = "123";
  PorRps.SerieRps = "A";
  PorRps.TipoRps = "1";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  std::string Dados = DadosEnviados();
  EXPECT_NE(Dados.find(Bloco), std::string::npos) << Dados;
  // The escaped closing tag is 18 characters long, so this position is where it starts inside the
  // block. Equality means that the first "Prestador" to close in the message is the one holding
  // the credentials.
  EXPECT_EQ(Dados.find("&lt;/Prestador&gt;"), Dados.find(Bloco) + Bloco.size() - 18) << Dados;

  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.Protocolo = "99";
  C->ProvedorSelecionado().ConsultaLoteRps();
  // DadosEnviados reads the newest request, so it has to be called again after each query.
  EXPECT_NE(DadosEnviados().find(Bloco), std::string::npos) << DadosEnviados();

  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroNFSe = "77";
  Cancela.InfCancelamento().CodigoCancelamento = "1";
  C->ProvedorSelecionado().CancelaNFSe();
  Dados = DadosEnviados();
  // Confirms that the recorded request really is the cancellation; without it, the two absence
  // checks below could pass on some other message.
  EXPECT_NE(Dados.find("CancelarNfseEnvio"), std::string::npos) << Dados;
  EXPECT_EQ(Dados.find("Senha"), std::string::npos) << Dados;
  EXPECT_EQ(Dados.find("FraseSecreta"), std::string::npos) << Dados;
}

// The RPS carries the credentials, the rate and the tax always, the item
// as digits only.
TEST_F(ISSDigital, RpsComCredenciaisEItemSoDigitos) {
  Municipio("ISSDigital", "2.00");
  TNotaFiscal& Nota = NovaNota();
  // The dot and the leading zero both go: "01.07" is written as 107.
  Nota.NFSe.Servico.ItemListaServico = "01.07";
  const std::string Xml = Rps(Nota.NFSe);
  // Tags left open, such as "<ValorIss>", are checked for presence only, whatever their value.
  // "<Rps Id=" shows that the identifier sits on the outer element.
  for (const char* Trecho :
       {"<ItemListaServico>107</ItemListaServico>", "<Senha>senha1</Senha>",
        "<FraseSecreta>frase1</FraseSecreta>", "<ValorIss>", "<Aliquota>", "<Producao>",
        "<Rps Id="})
    EXPECT_NE(Xml.find(Trecho), std::string::npos) << Trecho << "\n" << Xml;
}

// An accented answer reads as UTF-8, raw or as entities.
TEST_F(ISSDigital, RespostaComAcentos) {
  const std::string Esperada =
      "<ConsultarLoteRpsResposta><Mensagem>Ação inválida</Mensagem></ConsultarLoteRpsResposta>";
  // The first answer also has an XML declaration and a space between two tags, and neither is in
  // the expected text. The second has its accents as numeric entities inside escaped markup.
  for (const std::string& Conteudo :
       {std::string("&lt;?xml version=\"1.0\"?&gt;&lt;ConsultarLoteRpsResposta&gt; "
                    "&lt;Mensagem&gt;Ação inválida&lt;/Mensagem&gt;"
                    "&lt;/ConsultarLoteRpsResposta&gt;"),
        std::string("&lt;ConsultarLoteRpsResposta&gt;&lt;Mensagem&gt;A&#231;&#227;o "
                    "inv&#225;lida&lt;/Mensagem&gt;&lt;/ConsultarLoteRpsResposta&gt;")}) {
    SCOPED_TRACE(Conteudo);
    Municipio("ISSDigital", "2.00");
    Responde([&](O) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
             "<r><return>" + Conteudo + "</return></r></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(O::opConsultarLote);
    EXPECT_EQ(Chama(*W, O::opConsultarLote, "", "<m/>"), Esperada);
  }
}

}  // namespace TesteISSDigital
}  // namespace
