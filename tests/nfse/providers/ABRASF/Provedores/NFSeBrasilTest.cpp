#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/Provedores/NFSeBrasil.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class NFSeBrasil : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    C->Configuracoes().Geral().Emitente.WSChaveAcesso = "ChaveABC";
  }
  // The RPC answer: the text escaped inside "return".
  static std::string Resposta(const std::string& Metodo, const std::string& Texto) {
    std::string Escapado;
    for (char Letra : Texto)
      Escapado += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : Letra == '&' ? "&amp;"
                                                                                : std::string(1, Letra);
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ns1:" +
           Metodo + "Response xmlns:ns1=\"urn:loterpswsdl\"><return>" + Escapado +
           "</return></ns1:" + Metodo + "Response></s:Body></s:Envelope>";
  }
  // A note read by the provider's reader.
  TNFSe& Le(const std::string& Xml) {
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    Nota.AtribuiXmlNFSe(Xml);
    return Nota.NFSe;
  }
  // The text of the value element of the request received last, as the
  // service's own parse reads it.
  std::string ValorRecebido(const std::string& Elemento) {
    const TArvoreXml Doc = TArvoreXml::Le(Recebidas().back().Corpo);
    TElementoXml No = Doc.Raiz().FilhoLocal("Body");
    No = No.PrimeiroFilho();
    return No.FilhoLocal(Elemento).Texto();
  }
};

const char* const NotaCompleta =
    "<CompNfse><Nfse><InfNfse Id=\"n1\"><Numero>321</Numero><CodigoVerificacao>CV9"
    "</CodigoVerificacao><DataEmissao>15/03/2024</DataEmissao><NumeroRps>77</NumeroRps>"
    "<Competencia>202403</Competencia><Servico><Valores><ValorServicos>1.234,56</ValorServicos>"
    "<ValorISS>24,69</ValorISS><ValorPIS>1.000</ValorPIS><ValorLiquidoNFSe>0</ValorLiquidoNFSe>"
    "<AliquotaServicos>2</AliquotaServicos></Valores><Discriminacao>Linha</Discriminacao>"
    "</Servico><TomadorServico><RazaoSocial>A &amp;amp; B</RazaoSocial></TomadorServico>"
    "</InfNfse></Nfse></CompNfse>";

}  // namespace

TEST_F(NFSeBrasil, LinhasDoRegistroEConfiguracao) {
  for (const char* Versao : {"1.00", "2.04"}) {
    SCOPED_TRACE(Versao);
    Municipio("NFSeBrasil", Versao);
    ASSERT_NE(C->Provider(), nullptr);
  }
  Municipio("NFSeBrasil", "1.00", true);
  TVEZuNFSeXProvider& P = Provedor();
  EXPECT_FALSE(P.PegaConfigGeral().UseCertificateHTTP);
  EXPECT_FALSE(P.PegaConfigGeral().Autenticacao.RequerCertificado);
  EXPECT_TRUE(P.PegaConfigGeral().Autenticacao.RequerChaveAcesso);
  EXPECT_FALSE(P.PegaConfigGeral().ServicosDisponibilizados.ConsultarSituacao);
  EXPECT_TRUE(P.PegaConfigGeral().ServicosDisponibilizados.TestarEnvio);
  EXPECT_EQ(P.PegaConfigMsgDados().Prefixo, "xs");
  EXPECT_EQ(P.PegaConfigMsgDados().LoteRps.xmlns, ValorPapel("XMLNameSpace", true));
  EXPECT_EQ(P.PegaConfigMsgDados().ConsultarNFSe.DocElemento, "ConsultarNfsePorRpsEnvio");
  EXPECT_EQ(P.PegaConfigSchemas().Recepcionar, "rps.xsd");
  EXPECT_FALSE(P.PegaConfigSchemas().Validar);
}

// Every operation against its golden request: the value typed or not, the
// three identification elements after it, the key in lower case.
TEST_F(NFSeBrasil, EnvelopesEResposta) {
  Municipio("NFSeBrasil", "1.00");
  Responde([](TOperacaoNFSe) {
    return Resposta("x", "<RespostaLoteRps><status>1</status></RespostaLoteRps>");
  });
  const struct {
    TOperacaoNFSe Servico;
    const char* Golden;
    const char* Esperado;
  } Casos[] = {
      {TOperacaoNFSe::opRecepcionar, "importarLoteRPS",
       "<RespostaLoteRps><status>1</status></RespostaLoteRps>"},
      {TOperacaoNFSe::opConsultarLote, "consultarLoteRPS",
       "<return><RespostaLoteRps><status>1</status></RespostaLoteRps></return>"},
      {TOperacaoNFSe::opConsultarNFSeRps, "consultarRPS",
       "<return><RespostaLoteRps><status>1</status></RespostaLoteRps></return>"},
      {TOperacaoNFSe::opConsultarNFSe, "consultarNFSE",
       "<return><RespostaLoteRps><status>1</status></RespostaLoteRps></return>"},
      {TOperacaoNFSe::opCancelarNFSe, "cancelarNFSE",
       "<return><RespostaLoteRps><status>1</status></RespostaLoteRps></return>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Golden);
    const auto W = ServicoWeb(Caso.Servico);
    EXPECT_EQ(Chama(*W, Caso.Servico, "<cabecalho versao=\"1\">x</cabecalho>", "<m>á</m>"),
              Caso.Esperado);
    EXPECT_EQ(Gravada(), Golden("NFSeBrasil", "1.00", Caso.Golden));
  }
}

// The taker's "&" travels escaped once more and reaches the service's inner
// parse as typed; a typed "&amp;" is doubled in the written value only.
TEST_F(NFSeBrasil, EComercialDoTomador) {
  const struct {
    const char* Nome;
    const char* NoDocumento;
  } Casos[] = {{"A & B", "<RazaoSocial>A &amp; B</RazaoSocial>"},
               {"X &amp; Y", "<RazaoSocial>X &amp;amp;amp; Y</RazaoSocial>"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    C->NotasFiscais().Clear();
    Municipio("NFSeBrasil", "1.00");
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Tomador.RazaoSocial = Caso.Nome;
    Responde([](TOperacaoNFSe) {
      return Resposta("importarLoteRPS",
                      "<RespostaLoteRps><status>1</status><protocolo>P-123</protocolo>"
                      "</RespostaLoteRps>");
    });
    C->Emite("9", TModoEnvioNFSe::envLoteAssincrono, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_EQ(R.Protocolo, "P-123");
    EXPECT_EQ(R.Situacao, "1");
    EXPECT_NE(R.XmlEnvio.find(Caso.NoDocumento), std::string::npos) << R.XmlEnvio;
    EXPECT_NE(R.XmlEnvio.find("<LoteRps codMunicipio=\"" +
                              std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) +
                              "\" versao=\"1\""),
              std::string::npos)
        << R.XmlEnvio;
    const std::string Interno = ValorRecebido("xml");
    EXPECT_EQ(Interno, R.XmlEnvio);
    const TArvoreXml Doc = TArvoreXml::Le(Interno);
    EXPECT_NE(Doc.Raiz().XmlExterno().find(Caso.NoDocumento), std::string::npos);
    if (std::string(Caso.Nome) == "A & B") {
      EXPECT_NE(Interno.find("A &amp; B"), std::string::npos);
    }
    EXPECT_EQ(Nota.NFSe.Tomador.RazaoSocial, Caso.Nome);
  }
}

// Replies: "&amp;amp;" reads "e", "R$" goes before parsing; errors and alerts.
TEST_F(NFSeBrasil, MensagensDaResposta) {
  Municipio("NFSeBrasil", "1.00");
  NovaNota();
  Responde([](TOperacaoNFSe) {
    return Resposta("importarLoteRPS",
                    "<RespostaLoteRps><status>2</status><protocolo>sem</protocolo><erros>"
                    "<erro>Valor R$ 10 de A &amp; B</erro></erros><avisos><aviso>Atenção"
                    "</aviso></avisos></RespostaLoteRps>");
  });
  C->Emite("9", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Valor  10 de A e B");
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "");
  ASSERT_EQ(R.Alertas.Count(), 1u);
  EXPECT_EQ(R.Alertas.PegaItem(0).Descricao, "Atenção");
  EXPECT_EQ(R.Protocolo, "");
}

TEST_F(NFSeBrasil, LoteDeTeste) {
  Municipio("NFSeBrasil", "1.00");
  NovaNota();
  Responde([](TOperacaoNFSe) {
    return Resposta("testarLoteRPS",
                    "<RespostaLoteRps><status>1</status><protocolo>0</protocolo>"
                    "</RespostaLoteRps>");
  });
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  W.Producao.TesteEnvio = W.Producao.Recepcionar;
  C->Emite("9", TModoEnvioNFSe::envTesteEnvio, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Protocolo, "0");
  EXPECT_EQ(Recebidas().back().SoapAction, "urn:loterpswsdl#tm_lote_rps_service.testarLoteRPS");
  EXPECT_NE(Recebidas().back().Corpo.find("<urn:tm_lote_rps_service.testarLoteRPSRequest "),
            std::string::npos);
  for (const TModoEnvioNFSe Modo : {TModoEnvioNFSe::envLoteSincrono, TModoEnvioNFSe::envGerarNFSe}) {
    C->Emite("9", Modo, false);
    ASSERT_GE(C->WebService().Emite.Erros.Count(), 1u);
    EXPECT_EQ(C->WebService().Emite.Erros.PegaItem(0).Codigo, "X001");
  }
}

// A batch query whose first "nota" lacks "xml": "X203" and nothing loaded;
// with both, each loaded by its number.
TEST_F(NFSeBrasil, NotasDaConsultaDoLote) {
  Municipio("NFSeBrasil", "1.00");
  const std::string Nota = std::string("<nota><xml>") + NotaCompleta + "</xml></nota>";
  const struct {
    std::string Notas;
    const char* Erro;
    size_t Carregadas;
  } Casos[] = {{"<nota><numero>1</numero></nota>" + Nota, "X203", 0},
               {Nota + Nota, "", 1},
               {"", "X203", 0}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Notas);
    C->NotasFiscais().Clear();
    Responde([&](TOperacaoNFSe) {
      return Resposta("consultarLoteRPS", "<RespostaLoteRps><status>4</status><notas>" +
                                              Caso.Notas + "</notas></RespostaLoteRps>");
    });
    TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
    R.Protocolo = "55";
    C->ProvedorSelecionado().ConsultaLoteRps();
    EXPECT_EQ(ValorRecebido("protocolo"), "55");
    if (*Caso.Erro) {
      ASSERT_EQ(R.Erros.Count(), 1u);
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Erro);
    } else {
      EXPECT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
      EXPECT_EQ(R.Situacao, "4");
    }
    ASSERT_EQ(C->NotasFiscais().Count(), Caso.Carregadas);
    if (Caso.Carregadas) {
      EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "321");
    }
  }
}

// The key leaves in lower case and no saved file or log line holds it.
TEST_F(NFSeBrasil, ChaveDeAcesso) {
  Municipio("NFSeBrasil", "1.00");
  C->Configuracoes().Geral().Salvar = true;
  NovaNota();
  Responde([](TOperacaoNFSe) {
    return Resposta("importarLoteRPS",
                    "<RespostaLoteRps><status>1</status><protocolo>7</protocolo></RespostaLoteRps>");
  });
  C->Emite("9", TModoEnvioNFSe::envLoteAssincrono, false);
  EXPECT_EQ(ValorRecebido("hashValidador"), "chaveabc");
  int Arquivos = 0;
  for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
    if (!Entrada.is_regular_file() || Entrada.path().extension() != ".xml") continue;
    ++Arquivos;
    std::ifstream Arquivo(Entrada.path(), std::ios::binary);
    const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
    SCOPED_TRACE(Entrada.path().string());
    for (const char* Chave : {"ChaveABC", "chaveabc"}) EXPECT_EQ(Texto.find(Chave), std::string::npos);
  }
  EXPECT_GT(Arquivos, 1);
  for (const std::string& Linha : Log)
    for (const char* Chave : {"ChaveABC", "chaveabc"})
      EXPECT_EQ(Linha.find(Chave), std::string::npos) << Linha;
}

// A provider in 3304557 keeps its description as typed but escaped.
TEST_F(NFSeBrasil, DescricaoNoMunicipio3304557) {
  Municipio("NFSeBrasil", "1.00");
  C->Configuracoes().Geral().RetirarAcentos = true;
  const struct {
    const char* Municipio;
    bool Livre;
  } Casos[] = {{"3304557", true}, {"3550308", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Municipio);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Prestador.Endereco.CodigoMunicipio = Caso.Municipio;
    Nota.NFSe.Servico.Discriminacao = "Açaí  &  <b>";
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<Discriminacao>Açaí  &amp;  &lt;b") != std::string::npos, Caso.Livre)
        << Xml;
    EXPECT_EQ(Xml.find("<ItemListaServico>"), std::string::npos);
    EXPECT_NE(Xml.find("<Rps><InfRps Id=\"123\">"), std::string::npos) << Xml;
  }
}

TEST_F(NFSeBrasil, LeituraDaNota) {
  Municipio("NFSeBrasil", "1.00");
  const TNFSe& N = Le(NotaCompleta);
  EXPECT_EQ(N.Numero, "321");
  EXPECT_EQ(N.CodigoVerificacao, "CV9");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 15));
  EXPECT_EQ(N.IdentificacaoRps.Numero, "77");
  EXPECT_EQ(N.IdentificacaoRps.Serie, "1");
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 1));
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorServicos, 1234.56);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIss, 24.69);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorPis, 1000);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.Aliquota, 2);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 0);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.RetencoesFederais, 1000);
  EXPECT_EQ(N.Tomador.RazaoSocial, "A &amp; B");

  // Under the "xml" wrapper it reads the same.
  const TNFSe& Embrulhada = Le(std::string("<xml>") + NotaCompleta + "</xml>");
  EXPECT_EQ(Embrulhada.Numero, "321");
  EXPECT_DOUBLE_EQ(Embrulhada.Servico.Valores.ValorServicos, 1234.56);
}

TEST_F(NFSeBrasil, NumerosDatasECompetencia) {
  const struct {
    const char* Texto;
    double Valor;
  } Numeros[] = {{"1.234,56", 1234.56}, {"1234.56", 123456}, {"", 0}, {"x", 0}, {"10,5", 10.5}};
  for (const auto& Caso : Numeros) {
    SCOPED_TRACE(Caso.Texto);
    EXPECT_DOUBLE_EQ(TNFSeR_NFSeBrasil::NumeroComVirgula(Caso.Texto), Caso.Valor);
  }
  EXPECT_EQ(TNFSeR_NFSeBrasil::DataBarras("15/03/2024"), EncodeDate(2024, 3, 15));
  EXPECT_EQ(TNFSeR_NFSeBrasil::DataBarras("2024-03-15"), 0);
  EXPECT_EQ(TNFSeR_NFSeBrasil::DataBarras("31/02/2024"), 0);

  Municipio("NFSeBrasil", "1.00");
  for (const char* Competencia : {"", "2024", "abcdef"}) {
    SCOPED_TRACE(Competencia);
    const TNFSe& N = Le(std::string("<CompNfse><Nfse><InfNfse><Numero>5</Numero><Competencia>") +
                        Competencia + "</Competencia><OutrasInformacoes>a</OutrasInformacoes>"
                        "</InfNfse></Nfse></CompNfse>");
    EXPECT_EQ(N.Competencia, 0);
    EXPECT_EQ(N.Numero, "5");
    EXPECT_EQ(N.OutrasInformacoes, "a");
  }
}
