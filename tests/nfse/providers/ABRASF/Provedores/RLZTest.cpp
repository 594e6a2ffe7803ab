/*
 * Covers the RLZ provider in its two forms: version 1.00, which sends a single note in a layout of
 * its own, and 2.03, which uses ABRASF messages. What is written is compared with a hand-made
 * file, a schema or literal text; what is read comes from scripted SOAP answers or from XML given
 * straight to a note. The fixture prepares a note together with its access key, wraps answers, and
 * searches saved files and log lines for that key.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/tables/TextoXml.h"
#include "platform/xml/EsquemaXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class RLZ : public TBancadaABRASF {
protected:
  // A 1.00 municipality with the access key, and the fixture note with the
  // fields of the hand-written file.
  TNotaFiscal& NotaDoArquivo() {
    // Selects the municipality before the key and the note are set up. A note is added on each
    // call, so a test that calls this twice empties the list in between.
    Municipio("RLZ", "1.00");
    // The ampersand makes escaping visible: the key is "Chave&amp;1" inside the note and gains
    // another level inside the envelope.
    C->Configuracoes().Geral().Emitente.WSChaveAcesso = "Chave&1";
    TNotaFiscal& Nota = NovaNota();
    TNFSe& N = Nota.NFSe;
    N.Prestador.Endereco.CEP = "86100-000";
    N.Vencimento = EncodeDate(2024, 4, 15);
    N.Servico.Valores.ValorPis = 1.5;
    N.Servico.Valores.Aliquota = 2;
    N.Tomador.Endereco.xMunicipio = "Londrina";
    TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
    Item.Quantidade = 2;
    // The bar is this provider's line break, the value checked as QuebradeLinha further down.
    Item.Descricao = "Suporte|remoto";
    Item.ValorUnitario = 50;
    Item.CodServ = "0107";
    Item.Aliquota = 2;
    // Agrees with the quantity and unit price above: 2 times 50.
    Item.ValorTotal = 100;
    return Nota;
  }
  // The SOAP answer with the text escaped in "return".
  static std::string Resposta(const std::string& Op, const std::string& Texto) {
    // Texto is the inner XML exactly as the provider should parse it; one level of escaping is
    // added here and removed when the envelope is read.
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ns1:" +
           Op + "Response xmlns:ns1=\"urn:server.issqn\"><return>" + EscapaConteudo(Texto) +
           "</return></ns1:" + Op + "Response></s:Body></s:Envelope>";
  }
  static std::string EscapaConteudo(const std::string& Texto) {
    std::string R;
    // Works in a single pass, so the ampersands it writes are not escaped again: "<" becomes
    // "&lt;" and an "&amp;" in the text becomes "&amp;amp;".
    for (char Letra : Texto)
      R += Letra == '<' ? "&lt;" : Letra == '>' ? "&gt;" : Letra == '&' ? "&amp;" : std::string(1, Letra);
    return R;
  }
  // No saved file and no log line holds the key in any form.
  void ChaveAusente() {
    // Takes the key from the configuration at the time of the call, so call this before the key is
    // changed.
    const std::string Chave = C->Configuracoes().Geral().Emitente.WSChaveAcesso;
    int Arquivos = 0;
    // Goes into subfolders too, and looks only at files ending in ".xml".
    for (const auto& Entrada : std::filesystem::recursive_directory_iterator(FPasta)) {
      if (!Entrada.is_regular_file() || Entrada.path().extension() != ".xml") continue;
      ++Arquivos;
      std::ifstream Arquivo(Entrada.path(), std::ios::binary);
      const std::string Texto((std::istreambuf_iterator<char>(Arquivo)), {});
      SCOPED_TRACE(Entrada.path().string());
      // A key with an ampersand can be stored raw or escaped, so a search for the plain text alone
      // could miss it.
      for (const std::string& Forma : FormasDoSegredo(Chave))
        EXPECT_EQ(Texto.find(Forma), std::string::npos) << Forma;
    }
    // Keeps the check from passing on an empty folder: at least two XML files must have been
    // searched, so saving has to be on before the request.
    EXPECT_GT(Arquivos, 1);
    for (const std::string& Linha : Log)
      for (const std::string& Forma : FormasDoSegredo(Chave))
        EXPECT_EQ(Linha.find(Forma), std::string::npos) << Linha;
  }
};

// A file that can't be opened gives an empty string, not an exception, so a wrong path shows up as
// a failed comparison. Binary mode keeps the bytes as they are stored.
std::string LeArquivo(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  return Texto.str();
}

}  // namespace

TEST_F(RLZ, LinhasDoRegistro) {
  // The version has to match a registered one: 2.01 and 2.04 give no provider and do not fall back
  // to 2.03.
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.03", true}, {"2.04", false}, {"2.01", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("RLZ", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

// No SOAP header; the range query answered under ConsultarNfseFaixaResposta.
TEST_F(RLZ, EnvelopesEResposta203) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "RLZ", "2.03", "outputXML",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
  // Reads the provider that ConfereEnvelopes left selected, as this test selects none itself.
  EXPECT_FALSE(Provedor().PegaConfigGeral().UseCertificateHTTP);
  EXPECT_EQ(Provedor().PegaConfigWebServices().VersaoDados, "2.03");
}

TEST_F(RLZ, AliquotaComDuasCasas203) {
  Municipio("RLZ", "2.03");
  TNotaFiscal& Nota = NovaNota();
  // One decimal in the value shows the padding: "2.5" in the XML would fail, "2.50" is required.
  Nota.NFSe.Servico.Valores.Aliquota = 2.5;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Aliquota>2.50</Aliquota>"), std::string::npos) << Xml;
}

// The 2.03 batches and GerarNfse message, unsigned, against the ABRASF 2.03 schema.
TEST_F(RLZ, MensagensDeEmissao203Validam) {
  // Never instantiated. A derived class can name a protected method of its base only through
  // itself, and the resulting member pointer can then be applied to the provider returned by
  // Provedor().
  struct TAcesso : TVEZuNFSeXProvider {
    static auto Prepara() { return &TAcesso::PreparaEmite; }
  };
  for (const TModoEnvioNFSe Modo : {TModoEnvioNFSe::envLoteAssincrono,
                                    TModoEnvioNFSe::envLoteSincrono,
                                    TModoEnvioNFSe::envGerarNFSe}) {
    SCOPED_TRACE(static_cast<int>(Modo));
    // Without this the second and third passes would also carry the notes of the earlier ones.
    C->NotasFiscais().Clear();
    Municipio("RLZ", "2.03");
    Provedor().PegaConfigSchemas().Validar = false;
    NovaNota();
    // A local response is enough because only the preparation step runs and nothing is sent. Mode,
    // batch number and limit are filled in by hand for the same reason.
    TNFSeEmiteResponse R;
    R.ModoEnvio = Modo;
    R.NumeroLote = "15";
    // The limit depends on the mode: GerarNfse has its own maximum, apart from that of the
    // batches.
    R.MaxRps = Modo == TModoEnvioNFSe::envGerarNFSe ? Provedor().PegaConfigGeral().NumMaxRpsGerar
                                                     : Provedor().PegaConfigGeral().NumMaxRpsEnviar;
    (Provedor().*TAcesso::Prepara())(R);
    // Stops before the schema check, so a message that could not be built is reported by its own
    // error.
    ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
    EXPECT_EQ(R.XmlEnvio.find("<Signature"), std::string::npos);
    std::string Erros;
    EXPECT_TRUE(ValidaXmlPorEsquema(
        R.XmlEnvio, std::string(KV_ESQUEMAS_NFSE) + "/ABRASF/2.03/nfse_v203.xsd", Erros))
        << Erros << "\n" << R.XmlEnvio;
  }
}

TEST_F(RLZ, NotaIgualAoArquivoEscritoAMao) {
  TNotaFiscal& Nota = NotaDoArquivo();
  // Only the space between tags is removed from the file, so it can be indented for reading;
  // everything else must match to the character.
  EXPECT_EQ(Rps(Nota.NFSe), RemoveEspacosEntreTags(LeArquivo(std::string(KV_PASTA_FIXTURES) +
                                                                "/nfse/RLZ/1.00/nota.xml")));
  // The rest checks the settings that version 1.00 starts with, among them the bar as line break
  // and schema validation off.
  const TConfigGeral& G = Provedor().PegaConfigGeral();
  EXPECT_EQ(G.ModoEnvio, TModoEnvioNFSe::envGerarNFSe);
  EXPECT_EQ(G.Identificador, "");
  EXPECT_EQ(G.QuebradeLinha, "|");
  EXPECT_TRUE(G.Autenticacao.RequerChaveAcesso);
  EXPECT_TRUE(G.DetalharServico);
  EXPECT_FALSE(Provedor().PegaConfigSchemas().Validar);
}

// "optante" is written, "optantesimples" read through the provider's codes.
TEST_F(RLZ, OptanteEscritoELido) {
  TNotaFiscal& Nota = NotaDoArquivo();
  Nota.NFSe.OptanteSimplesNacional = TnfseSimNao::snSim;
  EXPECT_NE(Rps(Nota.NFSe).find("<optante>Sim</optante>"), std::string::npos);
  // The two elements contradict each other in both cases, so the result shows which one was read:
  // "optante" says Nao, "optantesimples" says 1, and the note must end with snSim.
  const struct {
    const char* Texto;
    TnfseSimNao Lido;
  } Casos[] = {{"<optante>Nao</optante><optantesimples>1</optantesimples>", TnfseSimNao::snSim},
               {"<optante>Sim</optante><optantesimples>2</optantesimples>", TnfseSimNao::snNao}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Texto);
    TNotaFiscal& Lida = C->NotasFiscais().AdicionaNota();
    // Starts from the opposite of the expected value, so a reader that leaves the field untouched
    // fails.
    Lida.NFSe.OptanteSimplesNacional = TnfseSimNao::snNao == Caso.Lido ? TnfseSimNao::snSim
                                                                          : TnfseSimNao::snNao;
    Lida.AtribuiXmlNFSe(std::string("<nota><numero>9</numero>") + Caso.Texto + "</nota>");
    EXPECT_EQ(Lida.NFSe.OptanteSimplesNacional, Caso.Lido);
  }
}

TEST_F(RLZ, OnzeServicosEOAlertaDoMaximo) {
  TNotaFiscal& Nota = NotaDoArquivo();
  // Ten items on top of the one NotaDoArquivo adds make eleven, one more than the alert's maximum.
  for (int I = 0; I < 10; ++I) {
    TItemServicoCollectionItem& Item = Nota.NFSe.Servico.ItemServico.AdicionaItem();
    Item.Quantidade = 1;
    Item.Descricao = "Item " + std::to_string(I);
    Item.CodServ = "0107";
  }
  std::string Xml, Alertas;
  Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
  size_t Servicos = 0;
  // The bracket right after the name keeps the enclosing "<servicos>" out of the count.
  for (size_t P = Xml.find("<servico>"); P != std::string::npos; P = Xml.find("<servico>", P + 1))
    ++Servicos;
  EXPECT_EQ(Servicos, 11u);
  EXPECT_NE(Alertas.find("Máximo 10"), std::string::npos) << Alertas;
}

// A note read back: the root's fields, "|" as CR LF, the link's "&amp;",
// the taker's municipality code with its name and state.
TEST_F(RLZ, NotaLidaDaRaiz) {
  Municipio("RLZ", "1.00");
  // The municipality of the bench's table, named "Cidade <code>" in SP.
  const std::string Cidade = std::to_string(C->Configuracoes().Geral().CodigoMunicipio());
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  // Goes straight to the note, with no envelope to remove a level of escaping. Parsing turns the
  // link's "&amp;amp;" into "&amp;", and the provider still has to turn that into "&".
  Nota.AtribuiXmlNFSe(
      "<nota><numero>77</numero><data>2024-03-15</data><serie>U</serie>"
      "<url>https://rlz.teste/n?a=1&amp;amp;b=2</url><servicos><servico>"
      "<quantidade>1.5</quantidade><atividade>Linha 1|Linha 2</atividade><valor>10.25</valor>"
      "<deducao>0</deducao><codigoservico>0107</codigoservico><total>15.38</total></servico>"
      "</servicos><tomador><nome>Tomadora</nome><cidade>" + Cidade + "</cidade><uf></uf>"
      "<cpfcnpj>12345678909</cpfcnpj></tomador><prestador><nome>Prestadora</nome>"
      "<cidade>x</cidade><uf>PR</uf></prestador></nota>");
  const TNFSe& N = Nota.NFSe;
  EXPECT_EQ(N.Numero, "77");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 15));
  EXPECT_EQ(N.SeriePrestacao, "U");
  EXPECT_EQ(N.Link, "https://rlz.teste/n?a=1&b=2");
  ASSERT_EQ(N.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem& Item = N.Servico.ItemServico.PegaItem(0);
  EXPECT_EQ(Item.Descricao, "Linha 1\r\nLinha 2");
  EXPECT_DOUBLE_EQ(Item.Quantidade, 1.5);
  EXPECT_DOUBLE_EQ(Item.ValorUnitario, 10.25);
  // 1.5 times 10.25 is 15.375, so this passes only if the total is taken from the XML and not
  // calculated again.
  EXPECT_DOUBLE_EQ(Item.ValorTotal, 15.38);
  EXPECT_EQ(Item.CodServ, "0107");
  EXPECT_EQ(N.Tomador.RazaoSocial, "Tomadora");
  EXPECT_EQ(N.Tomador.Endereco.CodigoMunicipio, Cidade);
  // The taker's "uf" is empty in the XML; the state comes from the municipality code.
  EXPECT_EQ(N.Tomador.Endereco.UF, "SP");
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Cidade " + Cidade);
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(N.Prestador.RazaoSocial, "Prestadora");
  // "x" is not a number, so the code becomes "0", while the state is kept as written.
  EXPECT_EQ(N.Prestador.Endereco.CodigoMunicipio, "0");
  EXPECT_EQ(N.Prestador.Endereco.UF, "PR");
}

// The note alone in "params" of urn:gravaNotaXML; codigo 1 with a number
// loads the note, another codigo is an error with its message; the key is in
// no saved file or log line.
TEST_F(RLZ, EmissaoDeUmaNota) {
  NotaDoArquivo();
  // ChaveAusente needs saved files to search, so saving is turned on before the request.
  C->Configuracoes().Geral().Salvar = true;
  Responde([](TOperacaoNFSe) {
    return Resposta("gravaNotaXML",
                    "<nota><codigo>1</codigo><numero>501</numero>"
                    "<codigoverificacao>AB12</codigoverificacao><guia>G9</guia>"
                    "<situacao>Emitida</situacao><url>https://rlz.teste/v?n=501&amp;c=AB12</url>"
                    "</nota>");
  });
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "501");
  // The protocol is taken from the "guia" element.
  EXPECT_EQ(R.Protocolo, "G9");
  EXPECT_EQ(R.CodigoVerificacao, "AB12");
  // Resposta escapes the link's "&amp;" once more, the envelope and the inner XML each remove one
  // level, and a plain "&" is left.
  EXPECT_EQ(R.Link, "https://rlz.teste/v?n=501&c=AB12");
  EXPECT_EQ(R.XmlEnvio.rfind("<nota><cpfcnpj>", 0), 0u) << R.XmlEnvio;
  // Copies the request, so the checks below do not depend on the server's list staying unchanged.
  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.SoapAction, "urn:server.issqn#gravaNotaXML");
  EXPECT_NE(Pedido.Corpo.find("xmlns:urn=\"urn:server.issqn\""), std::string::npos);
  EXPECT_NE(Pedido.Corpo.find("<soapenv:Body><urn:gravaNotaXML><params>&lt;nota&gt;&lt;cpfcnpj&gt;"),
            std::string::npos)
      << Pedido.Corpo;
  // The key escaped twice: "Chave&1" is "Chave&amp;1" in the note, and the note itself is escaped
  // again as the text of "params".
  EXPECT_NE(Pedido.Corpo.find("&lt;chave&gt;Chave&amp;amp;1&lt;/chave&gt;"), std::string::npos);
  bool Carregada = false;
  // Looks through the whole list, so the position of the loaded note does not matter.
  for (size_t I = 0; I < C->NotasFiscais().Count(); ++I)
    Carregada = Carregada || C->NotasFiscais().PegaItem(I).NFSe.Numero == "501";
  EXPECT_TRUE(Carregada);
  // Runs before the second request, while the key configured is the one just sent.
  ChaveAusente();

  // NotaDoArquivo adds a note, and this format sends only one at a time.
  C->NotasFiscais().Clear();
  NotaDoArquivo();
  Responde([](TOperacaoNFSe) {
    return Resposta("gravaNotaXML",
                    "<nota><codigo>2</codigo><mensagem>Chave inválida</mensagem></nota>");
  });
  C->Emite("2", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& Erro = C->WebService().Emite;
  // The first request left Sucesso true, so the second has to reset it.
  EXPECT_FALSE(Erro.Sucesso);
  ASSERT_GE(Erro.Erros.Count(), 1u);
  EXPECT_EQ(Erro.Erros.PegaItem(0).Codigo, "2");
  EXPECT_EQ(Erro.Erros.PegaItem(0).Descricao, "Chave inválida");
}

// The note may also stand directly in the SOAP body, without the operation's response element or
// "return", and its number must still be read.
TEST_F(RLZ, RespostaComRaizNota) {
  NotaDoArquivo();
  Responde([](TOperacaoNFSe) {
    return std::string(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<nota><codigo>1</codigo><numero>502</numero></nota></s:Body></s:Envelope>");
  });
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.NumeroNota, "502");
}

// The month's query: January as "1"; without a start date nothing is sent.
TEST_F(RLZ, ConsultaDoMes) {
  Municipio("RLZ", "1.00");
  // The "<" has to appear as "&lt;" in the query compared below, or the message would be broken
  // XML.
  C->Configuracoes().Geral().Emitente.WSChaveAcesso = "k<1";
  Responde([](TOperacaoNFSe) {
    // The second note has an empty number and must be skipped, which is why the list is expected
    // to hold one note.
    return Resposta("listarNotasXML",
                    "<notas><nota><codigo>1</codigo><numero>123</numero>"
                    "<serie>A</serie></nota><nota><codigo>1</codigo><numero></numero></nota>"
                    "</notas>");
  });
  TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
  R.InfConsultaNFSe().tpConsulta = 0;
  // Only year and month reach the query: the 20th of January gives "2024" and "1", with no day and
  // no leading zero.
  R.InfConsultaNFSe().DataInicial = EncodeDate(2024, 1, 20);
  C->ProvedorSelecionado().ConsultaNFSe();
  EXPECT_EQ(R.XmlEnvio,
            "<notas><ano>2024</ano><mes>1</mes><cpfcnpj>11222333000181</cpfcnpj>"
            "<inscricao>12345</inscricao><chave>k&lt;1</chave></notas>");
  EXPECT_EQ(Recebidas().back().SoapAction, "urn:server.issqn#listarNotasXML");
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "123");

  // Remembered so that the last check can show that the refused query added no request.
  const size_t Enviadas = Recebidas().size();
  R.InfConsultaNFSe().tpConsulta = 0;
  // Zero stands for a date not filled in, and the provider answers it with "X108".
  R.InfConsultaNFSe().DataInicial = 0;
  C->ProvedorSelecionado().ConsultaNFSe();
  // Exactly one error, raised before anything goes to the service.
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X108");
  EXPECT_EQ(Recebidas().size(), Enviadas);
}
