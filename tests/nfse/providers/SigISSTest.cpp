/*
 * Tests the SigISS provider by generating, sending, querying, cancelling and reading notes, for
 * Londrina and for Marilia, whose XML differs. Small helpers build the SOAP answers from the
 * inside out: items, error list, return block, operation element and envelope. The fixture's calls
 * fill response objects owned by the component C, and the requests they send are compared with
 * golden files and SOAP actions. The note list also lives in C, so tests that loop over cases
 * clear it before adding the next note.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/Relogio.h"
#include "nfse/providers/SigISS/SigISS.h"
#include "tests/nfse/providers/AmbienteCredenciais.h"

using namespace NFSe;

namespace {

class ProvedorSigISS : public AmbienteCredenciais {
protected:
  // An override replaces the base SetUp, so the base version has to be called explicitly, before
  // the city is chosen. Londrina is the default; tests for another city call Cidade again.
  void SetUp() override {
    AmbienteCredenciais::SetUp();
    Cidade(Londrina);
  }

  // The note of the golden files: RPS 12 series A of 1234.50 to a company
  // taker of Londrina.
  TNotaFiscal& NovaNota(const std::string& Numero = "12") {
    // The reference points into the component's list, so it must not be used after Clear().
    // GerarNota-100.xml and GerarNota-103.xml are compared with the XML of this note, so changing
    // a value that reaches the XML means changing them too.
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    TNFSe& N = Nota.NFSe;
    N.IdentificacaoRps.Numero = Numero;
    N.IdentificacaoRps.Serie = "A";
    N.IdentificacaoRps.Tipo = TTipoRps::trRPS;
    N.DataEmissaoRps = EncodeDate(2024, 5, 2);
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "123456";
    N.Prestador.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-95";
    N.Prestador.crc = "CRC123";
    N.Prestador.crc_estado = "PR";
    N.Servico.CodigoTributacaoMunicipio = "01.07";
    N.Servico.CodigoMunicipio = "4113700";
    N.Servico.CodigoPais = 1058;
    N.Servico.MunicipioIncidencia = 4113700;
    N.Servico.Discriminacao = "Consultoria em sistemas";
    N.SituacaoTrib = TSituacaoTrib::tsTributadaNoPrestador;
    TValores& V = N.Servico.Valores;
    V.ValorServicos = 1234.5;
    V.BaseCalculo = 1234.5;
    V.Aliquota = 2;
    V.ValorPis = 8.02;
    TIdentificacao& T = N.Tomador.IdentificacaoTomador;
    T.Tipo = TTipoPessoa::tpPJdoMunicipio;
    T.CpfCnpj = "11.222.333/0001-81";
    T.InscricaoMunicipal = "55555";
    N.Tomador.RazaoSocial = "Tomadora São João Ltda";
    N.Tomador.NomeFantasia = "Tomadora";
    N.Tomador.Contato.Email = "tomadora@teste.com.br";
    TEndereco& E = N.Tomador.Endereco;
    E.Endereco = "Rua das Flores";
    E.Numero = "100";
    E.Bairro = "Centro";
    E.CEP = "86010-000";
    E.CodigoMunicipio = "4113700";
    return Nota;
  }

  TNFSeEmiteResponse& Emite() {
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }
  // Clears the shared response before setting the filter, since the provider takes its input from
  // the same object that receives the answer. The reference returned shows the latest query, not a
  // snapshot.
  TNFSeConsultaNFSeResponse& Consulta(const std::string& Numero) {
    TNFSeConsultaNFSeResponse& R = C->WebService().ConsultaNFSe;
    R.Limpa();
    R.InfConsultaNFSe().NumeroIniNFSe = Numero;
    Provedor().ConsultaNFSe();
    return R;
  }
  TNFSeCancelaNFSeResponse& Cancela() {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.Limpa();
    TInfCancelamento& I = R.InfCancelamento();
    I.NumeroNFSe = "901";
    // The & and the angle brackets make the comparison with the cancellation golden files cover
    // special characters as well.
    I.MotivoCancelamento = "Nota & erro <x>";
    I.CodigoCancelamento = "2";
    I.email = "fiscal@teste.com.br";
    Provedor().CancelaNFSe();
    return R;
  }
  // Wraps the content in the envelope and registers it for POST on the city's path. One registered
  // answer can serve several requests: the test of queries and cancellations registers one per
  // city and makes two calls.
  void RespondeSoap(const std::string& Caminho, const std::string& Corpo) {
    Responde("POST", Caminho, Envelope(Corpo));
  }
  // A SOAP answer in the service's encoded style.
  static std::string Envelope(const std::string& Corpo) {
    // The prefixes declared here are used by the type attributes in Item, Erros and RetornoNota,
    // so a prefix added there needs its declaration here. Corpo goes in as it is and must already
    // be escaped XML.
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
           "xmlns:tns=\"urn:sigiss_ws\"><SOAP-ENV:Body>" +
           Corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
  }
  // The id decides how the provider files the message: "0" with text becomes an alert, "0" with
  // empty texts is dropped, and "12" becomes an error. DescricaoProcesso ends up as Descricao and
  // DescricaoErro as Correcao.
  static std::string Item(const std::string& Id, const std::string& Processo,
                          const std::string& Erro) {
    return "<item xsi:type=\"tns:tcEstruturaDescricaoErros\"><id xsi:type=\"xsd:string\">" + Id +
           "</id><DescricaoProcesso xsi:type=\"xsd:string\">" + Processo +
           "</DescricaoProcesso><DescricaoErro xsi:type=\"xsd:string\">" + Erro +
           "</DescricaoErro></item>";
  }
  // The array type is written for one item, which is what the callers pass.
  static std::string Erros(const std::string& Itens) {
    return "<DescricaoErros xsi:type=\"SOAP-ENC:Array\" "
           "SOAP-ENC:arrayType=\"tns:tcEstruturaDescricaoErros[1]\">" +
           Itens + "</DescricaoErros>";
  }
  static std::string Resposta(const std::string& Operacao, const std::string& Conteudo) {
    return "<ns1:" + Operacao + "Response xmlns:ns1=\"urn:sigiss_ws\">" + Conteudo + "</ns1:" +
           Operacao + "Response>";
  }
  // Only the result varies; the note number, the authenticity code and the link are fixed, and
  // tests expect them back. The link is escaped here and must be read with a plain &.
  static std::string RetornoNota(const std::string& Resultado) {
    return "<RetornoNota xsi:type=\"tns:tcRetornoNota\"><Resultado xsi:type=\"xsd:int\">" +
           Resultado +
           "</Resultado><Nota xsi:type=\"xsd:string\">901</Nota><autenticidade "
           "xsi:type=\"xsd:string\">AUT-1</autenticidade><LinkImpressao "
           "xsi:type=\"xsd:string\">https://nfe.teste/imprime?a=1&amp;b=2</LinkImpressao>"
           "</RetornoNota>";
  }
  // Gives a marker for a missing element, so that it can be told apart from an empty one, whose
  // text would be "".
  static std::string Elemento(const std::string& Xml, const std::string& Tag) {
    const TArvoreXml Doc = TArvoreXml::Le(Xml);
    const TElementoXml No = Doc.Raiz().LocalizaLocal(Tag);
    return No ? No.Texto() : "<ausente>";
  }
};

TEST_F(ProvedorSigISS, GerarNotaDasDuasVersoes) {
  const struct {
    int Cidade;
    const char* Golden;
  } Casos[] = {{Londrina, "GerarNota-100.xml"}, {Marilia, "GerarNota-103.xml"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Golden);
    Cidade(Caso.Cidade);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    EXPECT_EQ(Nota.GeraXml(), Fixture("SigISS", Caso.Golden));
    // NovaNota sets no ID: it is derived from the RPS number, padded with zeros on the left,
    // followed by the series, here 12 and A.
    EXPECT_EQ(Nota.NFSe.InfID.ID, "00000000000012A");
  }
}

TEST_F(ProvedorSigISS, EscritorPorTipoDeRpsEValores) {
  // The two groups of tags exclude each other: trNFConjugada writes the date of the service and no
  // rps_ field, while the other two types write the rps_ fields and no service date.
  const struct {
    TTipoRps Tipo;
    bool DataServico;
  } Tipos[] = {
      {TTipoRps::trRPS, false}, {TTipoRps::trNFConjugada, true}, {TTipoRps::trCupom, false}};
  for (const auto& Caso : Tipos) {
    SCOPED_TRACE(static_cast<int>(Caso.Tipo));
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.IdentificacaoRps.Tipo = Caso.Tipo;
    const std::string Xml = Nota.GeraXml();
    for (const char* Tag : {"dia_prest_servico", "mes_prest_servico", "ano_prest_servico"})
      EXPECT_EQ(Elemento(Xml, Tag) != "<ausente>", Caso.DataServico) << Tag;
    for (const char* Tag : {"rps_num", "rps_serie", "rps_tipo", "rps_dia", "rps_mes", "rps_ano"})
      EXPECT_EQ(Elemento(Xml, Tag) != "<ausente>", !Caso.DataServico) << Tag;
    if (Caso.DataServico) {
      EXPECT_EQ(Elemento(Xml, "ano_prest_servico"), "2024");
    }
  }
  C->NotasFiscais().Clear();
  // An 18-digit number is too long for the ID, which keeps the last 14 digits: 1234 is dropped
  // from the front, and 56789012345678 is followed by the series A.
  TNotaFiscal& Nota = NovaNota("123456789012345678");
  Nota.NFSe.Servico.Valores.AliquotaSN = 6;
  const std::string Xml = Nota.GeraXml();
  // Rates are written with a decimal comma and four places, so 6 becomes "6,0000".
  EXPECT_EQ(Elemento(Xml, "aliquota_simples"), "6,0000");
  EXPECT_EQ(Nota.NFSe.InfID.ID, "56789012345678A");
}

TEST_F(ProvedorSigISS, AlertaDeSenhaLongaSemASenha) {
  Emitente().WSSenha = "senha-longa!";
  TNotaFiscal& Nota = NovaNota();
  Nota.GeraXml();
  // The word searched for is also part of the password itself, so this check proves the alert's
  // own wording only together with the last one, which shows that the password is not in the text.
  EXPECT_NE(Nota.Alertas.find("senha"), std::string::npos) << Nota.Alertas;
  EXPECT_NE(Nota.Alertas.find("********"), std::string::npos) << Nota.Alertas;
  EXPECT_EQ(Nota.Alertas.find("senha-longa!"), std::string::npos) << Nota.Alertas;
}

// A send takes a single note: with two in the list it stops with X003 before any request goes out.
// This is why the loops that send clear the list on each pass.
TEST_F(ProvedorSigISS, DuasNotasNaoEnviam) {
  NovaNota("12");
  NovaNota("13");
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X003");
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ProvedorSigISS, EmissaoNoEnvelopeDoServico) {
  RespondeSoap("/londrina",
               Resposta("GerarNota",
                        RetornoNota("1") + Erros(Item("0", "Nota gerada", "Sem erros"))));
  NovaNota();
  const TNFSeEmiteResponse& R = Emite();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  const std::vector<TRequisicaoRecebida> Enviadas = Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  // The same city constant serves as the start of the SOAP action and as the urn namespace in the
  // body.
  EXPECT_EQ(Enviadas[0].SoapAction, AcaoLondrina + "#GerarNota");
  const std::string& Corpo = Enviadas[0].Corpo;
  for (const std::string& Declaracao :
       {std::string("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""),
        std::string("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""),
        "xmlns:urn=\"" + AcaoLondrina + "\""})
    EXPECT_NE(Corpo.find(Declaracao), std::string::npos) << Declaracao;
  // The search text joins the opening Body tag to the golden XML, so the note must follow it
  // directly and as real elements, not as escaped text.
  EXPECT_NE(Corpo.find("<soapenv:Body>" + Fixture("SigISS", "GerarNota-100.xml")),
            std::string::npos)
      << Corpo;

  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Situacao, "1");
  EXPECT_EQ(R.NumeroNota, "901");
  EXPECT_EQ(R.Protocolo, "AUT-1");
  EXPECT_EQ(R.Link, "https://nfe.teste/imprime?a=1&b=2");
  // The item with id "0" accompanies a successful send, so it must land in the alerts and leave
  // the error list empty.
  ASSERT_EQ(R.Alertas.Count(), 1u);
  EXPECT_EQ(R.Alertas.PegaItem(0).Descricao, "Nota gerada");
  EXPECT_EQ(R.Alertas.PegaItem(0).Correcao, "Sem erros");
}

TEST_F(ProvedorSigISS, MensagensEResultadoDaEmissao) {
  // Success follows Resultado, not the error list: "1" succeeds, while "2" without items fails
  // with no error at all. The Erros field does not hide the helper Erros() in the initialisers,
  // which lie outside the struct's scope.
  const struct {
    const char* Caso;
    std::string Conteudo;
    bool Sucesso;
    size_t Erros, Alertas;
  } Casos[] = {
      {"erro", RetornoNota("0") + Erros(Item("12", "Falha", "CNPJ invalido")), false, 1, 0},
      {"itens vazios", RetornoNota("1") + Erros(Item("0", "", "")), true, 0, 0},
      {"resultado sem itens", RetornoNota("2"), false, 0, 0},
  };
  for (const auto& Caso : Casos) RespondeSoap("/londrina", Resposta("GerarNota", Caso.Conteudo));
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    // Without this the second pass would hold two notes and be refused with X003 before sending.
    C->NotasFiscais().Clear();
    NovaNota();
    const TNFSeEmiteResponse& R = Emite();
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    EXPECT_EQ(R.Erros.Count(), Caso.Erros);
    EXPECT_EQ(R.Alertas.Count(), Caso.Alertas);
    if (Caso.Erros) {
      EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "12");
      EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Falha");
      EXPECT_EQ(R.Erros.PegaItem(0).Correcao, "CNPJ invalido");
    }
  }
}

TEST_F(ProvedorSigISS, ConsultasECancelamentosDasDuasVersoes) {
  const struct {
    int Cidade;
    std::string Caminho, Acao;
    const char *Consulta, *Cancelamento;
  } Casos[] = {
      {Londrina, "/londrina", AcaoLondrina, "consulta-100.xml", "cancelamento-100.xml"},
      {Marilia, "/marilia", AcaoMarilia, "consulta-103.xml", "cancelamento-103.xml"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caminho);
    // The operation name "X" matches no real call and the answer is still read, so the reading
    // does not depend on that name.
    RespondeSoap(Caso.Caminho, Resposta("X", RetornoNota("1")));
    Cidade(Caso.Cidade);
    EXPECT_EQ(Consulta("901").XmlEnvio, Fixture("SigISS", Caso.Consulta));
    // back() is the latest request, so each action is checked before the next call is made.
    EXPECT_EQ(Recebidas().back().SoapAction, Caso.Acao + "#ConsultarNotaPrestador");
    const TNFSeCancelaNFSeResponse& R = Cancela();
    EXPECT_EQ(R.XmlEnvio, Fixture("SigISS", Caso.Cancelamento));
    EXPECT_EQ(Recebidas().back().SoapAction, Caso.Acao + "#CancelarNota");
    EXPECT_TRUE(R.Sucesso);
    EXPECT_EQ(R.NumeroNota, "901");
  }
  // The user is emptied after the loop because the queries inside it need one: without it the
  // query ends with the single error X119.
  Emitente().WSUser = "";
  const TNFSeConsultaNFSeResponse& R = Consulta("901");
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X119");
}

TEST_F(ProvedorSigISS, ConsultaCarregaNotaSoComDadosNota) {
  // Fixes the clock so that the receipt date of the loaded note can be compared with an exact
  // value. The clock is set outside the fixture object, so the last line puts nullptr back.
  RelogioNFSe() = [] { return EncodeDate(2024, 6, 1); };
  const std::string Dados =
      "<DadosNota xsi:type=\"tns:tcDadosNota\"><nota xsi:type=\"xsd:string\">901</nota>"
      "<num_rps>12</num_rps><autenticidade>AUT-1</autenticidade><StatusNFe>Ativa</StatusNFe>"
      "<LinkImpressao>https://nfe.teste/n?x=1&amp;y=2</LinkImpressao><valor>100,00</valor>"
      "<ISSRetido>12,50</ISSRetido><prestador_cidade>Londrina</prestador_cidade></DadosNota>";
  // Two answers for two queries, in this order: the first carries the note's data, the second only
  // the return block.
  RespondeSoap("/londrina", Resposta("ConsultarNotaPrestador", Dados + RetornoNota("1")));
  RespondeSoap("/londrina", Resposta("ConsultarNotaPrestador", RetornoNota("1")));
  NovaNota("12");

  const TNFSeConsultaNFSeResponse& R = Consulta("901");
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.NumeroRps, "12");
  EXPECT_EQ(R.NumeroNota, "901");
  EXPECT_EQ(R.Protocolo, "AUT-1");
  EXPECT_EQ(R.Link, "https://nfe.teste/n?x=1&y=2");
  // The count stays at 1 because the data goes into the note already in the list, which has the
  // same RPS number 12, instead of adding another.
  ASSERT_EQ(C->NotasFiscais().Count(), 1u);
  const TNFSe& N = C->NotasFiscais().PegaItem(0).NFSe;
  EXPECT_EQ(N.Numero, "901");
  EXPECT_EQ(N.Link, "https://nfe.teste/n?x=1&y=2");
  EXPECT_EQ(N.Prestador.Endereco.xMunicipio, "Londrina");
  // ISSRetido holds an amount here, and the one element fills two fields: "12,50" marks the tax as
  // withheld and gives 12.5 as its value.
  EXPECT_EQ(N.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIssRetido, 12.5);
  EXPECT_EQ(N.dhRecebimento, EncodeDate(2024, 6, 1));

  // This answer has no DadosNota, so nothing is added, although its return block names note 901.
  Consulta("901");
  EXPECT_EQ(C->NotasFiscais().Count(), 1u);
  RelogioNFSe() = nullptr;
}

TEST_F(ProvedorSigISS, LeituraPorTipoDeDocumento) {
  TNFSe N;
  // A value set beforehand shows what reading leaves alone: "NAO" in ISSRetido changes the
  // situation to stNormal but does not touch this 3.
  N.Servico.Valores.ValorIssRetido = 3;
  std::string Lido;
  TTipoXmlNFSe Tipo{};
  ASSERT_TRUE(Provedor().LeXmlNota(
      "<Retorno><DadosNota><nota>7</nota><ISSRetido>NAO</ISSRetido></DadosNota>"
      "<EspelhoNfse><Nfse><IdentificacaoNfse><Numero>8</Numero></IdentificacaoNfse></Nfse>"
      "</EspelhoNfse></Retorno>",
      N, Lido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  // Both forms are present, with different numbers, and DadosNota wins over EspelhoNfse: 7, not 8.
  EXPECT_EQ(N.Numero, "7");
  EXPECT_EQ(N.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stNormal);
  EXPECT_EQ(N.Servico.Valores.ValorIssRetido, 3);

  // With no DadosNota the mirror form is read instead; status 2 means cancelled and "50,00" is
  // parsed with its decimal comma.
  TNFSe Espelho;
  ASSERT_TRUE(Provedor().LeXmlNota(
      "<EspelhoNfse><Nfse><IdentificacaoNfse><Numero>8</Numero><StatusNfse>2</StatusNfse>"
      "</IdentificacaoNfse><DadosNfse><ValorServicos>50,00</ValorServicos></DadosNfse></Nfse>"
      "</EspelhoNfse>",
      Espelho, Lido, Tipo));
  EXPECT_EQ(Espelho.Numero, "8");
  EXPECT_EQ(Espelho.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_DOUBLE_EQ(Espelho.Servico.Valores.ValorServicos, 50);

  // Round trip for both cities: the generated XML is read into an empty note, so the codes written
  // for tax situation and taker type must map back to the same values. A change to either mapping
  // has to be made on both sides.
  for (int Codigo : {Londrina, Marilia}) {
    SCOPED_TRACE(Codigo);
    Cidade(Codigo);
    C->NotasFiscais().Clear();
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.SituacaoTrib = TSituacaoTrib::tsImune;
    const std::string Rps = Nota.GeraXml();
    TNFSe Lida;
    ASSERT_TRUE(Provedor().LeXmlNota(Rps, Lida, Lido, Tipo));
    EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
    EXPECT_EQ(Lida.SituacaoTrib, TSituacaoTrib::tsImune);
    EXPECT_EQ(Lida.Tomador.IdentificacaoTomador.Tipo, TTipoPessoa::tpPJdoMunicipio);
    EXPECT_EQ(Lida.IdentificacaoRps.Numero, "12");
    EXPECT_DOUBLE_EQ(Lida.Servico.Valores.ValorServicos, 1234.5);
  }
}

TEST_F(ProvedorSigISS, LimpezaDosAtributosDaResposta) {
  // Namespace declarations and type attributes go, elements and text stay. The bare & in "a & b"
  // comes out as "&amp;", which lets the result be parsed as XML.
  EXPECT_EQ(TVEZuNFSeProviderSigISS::LimpaRetornoSigISS(
                "<R xmlns:ns1=\"urn:sigiss_ws\"><A xsi:type=\"xsd:string\">a & b</A>"
                "<L xsi:type=\"SOAP-ENC:Array\" "
                "SOAP-ENC:arrayType=\"tns:tcEstruturaDescricaoErros[1]\"><i "
                "xsi:type=\"tns:tcEstruturaDescricaoErros\"/></L></R>"),
            "<R><A>a &amp; b</A><L><i/></L></R>");
}

TEST_F(ProvedorSigISS, VersaoSemLinhaNaoTemProvedor) {
  // A city can be selected and still have no provider, in which case Provider() is null and not an
  // object that reports errors.
  Cidade(Bauru);
  EXPECT_EQ(C->Provider(), nullptr);
}

}  // namespace

namespace {

// The fixture is visible here because unnamed namespaces in one source file are the same
// namespace.
TEST_F(ProvedorSigISS, CopiasSalvasSemSenha) {
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  RespondeSoap("/londrina", Resposta("GerarNota", RetornoNota("1")));
  NovaNota();
  ASSERT_TRUE(Emite().Sucesso);
  // The cancellation is made so that its saved copies and log lines are searched too; it gets the
  // answer registered for the send.
  Cancela();
  const std::vector<std::string> Conteudos = ConteudoArquivos(Pasta);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(Conteudos.empty());
  for (const std::string& Conteudo : Conteudos)
    EXPECT_EQ(Conteudo.find("s3nh4"), std::string::npos) << Conteudo;
  for (const std::string& Linha : Log) EXPECT_EQ(Linha.find("s3nh4"), std::string::npos);
}

}  // namespace
