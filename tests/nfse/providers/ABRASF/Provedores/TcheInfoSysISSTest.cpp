/*
 * Checks the TcheInfo and SysISS providers against canned SOAP answers and the requests they
 * record. For TcheInfo the weight is on the header, which takes the municipality code and the
 * login at each request, and on keeping the token out of saved files and log lines. For SysISS it
 * is on the operation names, the decoding of the answer and the form of the service item. Tests
 * set the municipality and the answer before calling the service, and read the recorded request
 * afterwards.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteTcheInfoSysISS {

using O = TOperacaoNFSe;

class TcheInfo : public TBancadaABRASF {
protected:
  // Writes into the live configuration, so a provider that already exists sees the new login at
  // its next request.
  void Credenciais(const std::string& Usuario, const std::string& Senha) {
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = Usuario;
    E.WSSenha = Senha;
  }
  // Every answer the escaped Resposta inside "Outputxml".
  void RespondeOk() {
    Responde([](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r>"
             "<Outputxml>&lt;GerarNfseResposta&gt;&lt;ok/&gt;&lt;/GerarNfseResposta&gt;"
             "</Outputxml></r></s:Body></s:Envelope>";
    });
  }
  // The header as the last request carried it, unescaped once.
  std::string CabecalhoEnviado() const {
    // Needs at least one request already made, since it reads the last one recorded.
    const std::string Corpo = Recebidas().back().Corpo;
    // 19 is the length of "<nfse:Nfsecabecmsg>", so the slice starts just after the opening tag
    // and ends before the closing one.
    const size_t Inicio = Corpo.find("<nfse:Nfsecabecmsg>") + 19;
    return Corpo.substr(Inicio, Corpo.find("</nfse:Nfsecabecmsg>") - Inicio);
  }
};

class SysISS : public TBancadaABRASF {};

TEST_F(TcheInfo, EnvelopesEmHomologacao) {
  const struct {
    O Servico;
    const char *Op, *Resposta;
  } Casos[] = {{O::opGerarNFSe, "NfseWebService.GERARNFSE", "GerarNfseResposta"},
               {O::opConsultarNFSeRps, "NfseWebService.CONSULTARNFSERPS", "ConsultarNfseRpsResposta"},
               {O::opCancelarNFSe, "NfseWebService.CANCELARNFSE", "CancelarNfseResposta"}};
  // The "&" in the token gives the header a character that has to be escaped.
  Credenciais("11222333000181", "tok&en");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Op);
    // The last argument selects the homologation environment.
    Municipio("TcheInfo", "2.04", true);
    const std::string Resposta = std::string("<") + Caso.Resposta + "><ok/></" + Caso.Resposta + ">";
    std::string Escapada;
    // Escapes only the angle brackets, which is enough because the answers built here hold no "&".
    for (char Letra : Resposta)
      Escapada += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : std::string(1, Letra);
    // Escapada is captured by reference and outlives the call to Chama in the same pass.
    Responde([&](TOperacaoNFSe) {
      return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r>"
             "<Outputxml>" + Escapada + "</Outputxml></r></s:Body></s:Envelope>";
    });
    const auto W = ServicoWeb(Caso.Servico);
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              Resposta);
    // The recorded request is compared whole with the stored text for this provider, version and
    // operation, so a change of spacing or order shows up here too.
    EXPECT_EQ(Gravada(), Golden("TcheInfo", "2.04", Caso.Op));
  }
}

// The municipality code by the environment, and the user and token of the
// moment of each request, with the same provider.
TEST_F(TcheInfo, CabecalhoDeCadaRequisicao) {
  for (const bool Homologacao : {false, true}) {
    SCOPED_TRACE(Homologacao);
    Municipio("TcheInfo", "2.04", Homologacao);
    // Homologation uses a fixed code in place of the configured municipality.
    const std::string Codigo =
        Homologacao ? "9999999" : std::to_string(C->Configuracoes().Geral().CodigoMunicipio());
    RespondeOk();
    TVEZuNFSeXProvider& P = Provedor();
    // The configured header holds no code, user or token; those are expected only in what was
    // sent, added before the closing tag.
    const std::string& Cabecalho = P.PegaConfigMsgDados().DadosCabecalho;
    EXPECT_EQ(Cabecalho,
              "<cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
              "<versaoDados>2.04</versaoDados></cabecalho>");
    const std::pair<std::string, std::string> Logins[] = {{"um", "primeira"},
                                                           {"dois", "segunda"}};
    // The second login is what proves the point: a header built once and kept would still carry
    // "um" and "primeira" in the second round.
    for (const auto& [Usuario, Senha] : Logins) {
      Credenciais(Usuario, Senha);
      const auto W = ServicoWeb(O::opGerarNFSe);
      Chama(*W, O::opGerarNFSe, Cabecalho, "<m/>");
      EXPECT_EQ(CabecalhoEnviado(),
                "&lt;cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"&gt;"
                "&lt;versaoDados&gt;2.04&lt;/versaoDados&gt;&lt;CodigoIBGE&gt;" + Codigo +
                    "&lt;/CodigoIBGE&gt;&lt;CpfCnpj&gt;" + Usuario + "&lt;/CpfCnpj&gt;&lt;Token&gt;" +
                    Senha + "&lt;/Token&gt;&lt;/cabecalho&gt;");
    }
  }
}

TEST_F(TcheInfo, SoTresServicos) {
  Municipio("TcheInfo", "2.04");
  for (const O Servico : {O::opRecepcionar, O::opRecepcionarSincrono, O::opConsultarLote,
                          O::opConsultarNFSePorFaixa, O::opConsultarNFSeServicoPrestado,
                          O::opConsultarNFSeServicoTomado, O::opSubstituirNFSe}) {
    SCOPED_TRACE(static_cast<int>(Servico));
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    // ADD_FAILURE is reached only if nothing was thrown.
    try {
      ServicoWeb(Servico);
      ADD_FAILURE() << "sem exceção";
    } catch (const EVEZuNFSeException& E) {
      EXPECT_STREQ(E.what(), "Serviço não implementado para este provedor.");
    }
  }
  // The default send mode matches the services left: GerarNFSe is the one sending operation
  // TcheInfo has.
  EXPECT_EQ(Provedor().PegaConfigGeral().ModoEnvio, TModoEnvioNFSe::envGerarNFSe);
}

TEST_F(TcheInfo, RpsSemCodigoPaisEComInformacoesComplementares) {
  Municipio("TcheInfo", "2.04");
  TNotaFiscal& Nota = NovaNota();
  // Both country codes are filled in, so a missing CodigoPais comes from the provider's layout and
  // not from empty data.
  Nota.NFSe.Servico.CodigoPais = 1058;
  Nota.NFSe.Tomador.Endereco.CodigoMunicipio = "9999999";
  Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
  Nota.NFSe.Servico.Valores.Aliquota = 2.5;
  std::string Xml = Rps(Nota.NFSe);
  EXPECT_EQ(Xml.find("CodigoPais"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("InformacoesComplementares"), std::string::npos) << Xml;
  // Shows that the customer group was written, without which the missing country code would prove
  // nothing about its address.
  EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
  // The rate stays a percentage here, 2.5 giving 2.50, unlike Sudoeste, which writes a fraction.
  EXPECT_NE(Xml.find("<Aliquota>2.50</Aliquota>"), std::string::npos) << Xml;
  // The leading space limits the search to an attribute called exactly Id.
  EXPECT_EQ(Xml.find(" Id="), std::string::npos) << Xml;
  Nota.NFSe.InformacoesComplementares = "Obra 12";
  // Rendered a second time from the same note, now with the text set: the tag appears only when
  // there is something to put in it.
  Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<InformacoesComplementares>Obra 12</InformacoesComplementares>"),
            std::string::npos)
      << Xml;
}

// The token travels escaped and is blanked in every saved copy and log line.
TEST_F(TcheInfo, TokenOcultoNasCopias) {
  Municipio("TcheInfo", "2.04");
  // The token mixes three characters that XML escapes, so its plain and escaped spellings differ
  // and each must be hidden.
  Credenciais("11222333000181", "s<nh&\"a");
  // Without saving there would be no files to search below.
  C->Configuracoes().Geral().Salvar = true;
  Provedor().PegaConfigSchemas().Validar = false;
  Responde([](TOperacaoNFSe) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r>"
           "<Outputxml>&lt;ConsultarNfseRpsResposta&gt;&lt;ListaMensagemRetorno&gt;"
           "&lt;MensagemRetorno&gt;&lt;Codigo&gt;E1&lt;/Codigo&gt;&lt;Mensagem&gt;Sem nota"
           "&lt;/Mensagem&gt;&lt;/MensagemRetorno&gt;&lt;/ListaMensagemRetorno&gt;"
           "&lt;/ConsultarNfseRpsResposta&gt;</Outputxml></r></s:Body></s:Envelope>";
  });
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.NumeroRps = "123";
  R.SerieRps = "A";
  R.TipoRps = "1";
  C->ProvedorSelecionado().ConsultaNFSeporRps();
  ASSERT_GE(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "E1") << R.Erros.PegaItem(0).Descricao;
  // The token is escaped twice: once as text of the header, then again because the header travels
  // as text in the envelope. So "&" becomes "&amp;" and then "&amp;amp;". It also shows that the
  // real token was sent, and only the copies are blanked.
  EXPECT_NE(CabecalhoEnviado().find("&lt;Token&gt;s&amp;lt;nh&amp;amp;&amp;quot;a&lt;/Token&gt;"),
            std::string::npos)
      << CabecalhoEnviado();
  int Arquivos = 0;
  for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
    // Other files in the folder are neither searched nor counted.
    if (!Entrada.is_regular_file() || Entrada.path().extension() != ".xml") continue;
    ++Arquivos;
    std::ifstream Arquivo(Entrada.path(), std::ios::binary);
    const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
    SCOPED_TRACE(Entrada.path().string());
    for (const std::string& Forma : FormasDoSegredo("s<nh&\"a"))
      EXPECT_EQ(Texto.find(Forma), std::string::npos) << Forma;
  }
  // Guards the loop above, which would pass without checking anything if no file had been saved.
  EXPECT_GT(Arquivos, 1);
  for (const std::string& Linha : Log)
    for (const std::string& Forma : FormasDoSegredo("s<nh&\"a"))
      EXPECT_EQ(Linha.find(Forma), std::string::npos) << Linha;
}

TEST_F(SysISS, Envelopes) {
  // The request names are upper case behind a "ws." prefix, while the answer roots keep the mixed
  // case of the other providers.
  ConfereEnvelopes(
      "SysISS", "2.02", "",
      {{O::opRecepcionar, "ws.ENVIARLOTERPS", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "ws.ENVIARLOTERPSSINCRONO", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "ws.GERARNFSE", "GerarNfseResposta"},
       {O::opConsultarLote, "ws.CONSULTARLOTERPS", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ws.CONSULTARNFSEFAIXA", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ws.CONSULTARNFSERPS", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ws.CONSULTARNFSESERVICOPRESTADO",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ws.CONSULTARNFSESERVICOTOMADO",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "ws.CANCELARNFSE", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "ws.SUBSTITUIRNFSE", "SubstituirNfseResposta"}});
}

// The answer under the output element, decoded, with its "&" escaped again.
TEST_F(SysISS, RespostaDecodificadaComEComercialEscapado) {
  Municipio("SysISS", "2.02");
  Responde([](TOperacaoNFSe) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<ws.GERARNFSEResponse><Gerarnfseout>\n &lt;?xml version=\"1.0\"?&gt;"
           "&lt;GerarNfseResposta&gt; &lt;Mensagem&gt;A &amp; B&lt;/Mensagem&gt;"
           "&lt;/GerarNfseResposta&gt;</Gerarnfseout></ws.GERARNFSEResponse>"
           "</s:Body></s:Envelope>";
  });
  const auto W = ServicoWeb(O::opGerarNFSe);
  // The declaration and the blanks between tags are dropped. Decoding turns "A &amp; B" into "A &
  // B", which is not valid XML text, so the "&" has to be escaped again before the answer can be
  // parsed.
  EXPECT_EQ(Chama(*W, O::opGerarNFSe, "", "<m/>"),
            "<GerarNfseResposta><Mensagem>A &amp; B</Mensagem></GerarNfseResposta>");
}

TEST_F(SysISS, ItemSemZeroAEsquerda) {
  Municipio("SysISS", "2.02");
  TNotaFiscal& Nota = NovaNota();
  const std::string Xml = Rps(Nota.NFSe);
  // The item is written with neither point nor leading zero; Tecnos writes the same bench item as
  // 1.01.
  EXPECT_NE(Xml.find("<ItemListaServico>101</ItemListaServico>"), std::string::npos) << Xml;
}

}  // namespace TesteTcheInfoSysISS
}  // namespace
