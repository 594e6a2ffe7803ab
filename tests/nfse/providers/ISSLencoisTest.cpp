/*
 * Drives the ISSLencois provider through the public component and checks what it writes, what it
 * sends and how it reads the answers. Answers are queued first in a fake HTTP client, then an
 * emission or a cancellation runs, and the test inspects the shared response object, the listed
 * note and the recorded requests. A filled sample note is the common starting point, so the table
 * cases change only the field they are about. Expected documents come partly from literals and
 * partly from fixture files, which have to change together with the sample data.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/providers/ISSLencois/ISSLencois.h"
#include "nfse/tables/TextoXml.h"
#include "tests/nfse/providers/AmbienteISSDSF.h"

using namespace NFSe;

namespace {
namespace TesteISSLencois {

const std::string Fixtures = std::string(KV_PASTA_FIXTURES) + "/nfse/ISSLencois/";
// The trailing slash matters: the SOAPAction is expected to be this value followed directly by the
// operation name.
const std::string Apl2 = "http://tempuri.org/";

// A SOAP 1.2 answer whose result holds Documento escaped.
std::string Resposta(const std::string& Operacao, const std::string& Documento) {
  // The element names derive from the operation, so GerarNotaFiscal gives GerarNotaFiscalResponse
  // and GerarNotaFiscalResult. Documento travels as escaped text inside the result, not as child
  // elements, so the provider has to unescape it before it can parse it.
  return "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
         Operacao + "Response xmlns=\"" + Apl2 + "\"><" + Operacao + "Result>" +
         EscapaTextoXml(Documento) + "</" + Operacao + "Result></" + Operacao +
         "Response></soap:Body></soap:Envelope>";
}

// Cuts out the piece from the first Inicio to the end of the first Fim found after it, both
// included, or gives an empty string if either is missing. In "x<a>1</a>y" with "<a>" and "</a>",
// A is 1 and B is 5, so the length is 5 + 4 - 1 = 8 and the result is "<a>1</a>".
std::string Trecho(const std::string& Texto, const std::string& Inicio, const std::string& Fim) {
  const size_t A = Texto.find(Inicio);
  // If Inicio was not found, A is npos and this search also ends in npos, so checking both
  // afterwards is enough.
  const size_t B = Texto.find(Fim, A);
  if (A == std::string::npos || B == std::string::npos) return {};
  return Texto.substr(A, B + Fim.size() - A);
}

// Fixture for the city of Lencois. The fake client, the provider and the output folder come from
// the base, and the helpers here add the issuer's credentials, a filled note and a complete
// cancellation request.
class ProvedorISSLencois : public AmbienteISSDSF {
protected:
  void SetUp() override {
    // The base has to run first, because the next lines already change the configuration it
    // prepares.
    AmbienteISSDSF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    // These credentials reappear in the requests: the cancellation test expects 12345 in
    // apl2:inscricao and senha1 in apl2:validacao, so a change here must be repeated there.
    E.InscMun = "12345";
    E.WSUser = "usuario";
    E.WSSenha = "senha1";
    Cidade(Lencois);
  }

  // Queues one answer for a POST to the city's address. Tests that need several answers call it
  // several times beforehand and count on getting them back in the same order.
  void Responde(const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    SemCliente->Responde("POST", "/lencois", "", R);
  }

  // Returns a reference to the note inside the component's list, so a test can see what an
  // emission or a cancellation writes into it afterwards.
  TNotaFiscal& Nota() {
    TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
    Preenche(Nota.NFSe);
    return Nota;
  }

  static void Preenche(TNFSe& N) {
    // A successful emission replaces this number with the 123 of the answer and a rejected one
    // must leave the 7, which is how the tests tell them apart.
    N.Numero = "7";
    N.IdentificacaoRps.Numero = "7";
    N.DataEmissao = EncodeDate(2024, 5, 2);
    N.Prestador.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-95";
    N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
    TDadosTomador& T = N.Tomador;
    T.IdentificacaoTomador.CpfCnpj = "123.456.789-09";
    T.RazaoSocial = "Tomador Teste";
    T.Endereco.Endereco = "Rua Um";
    T.Endereco.Numero = "10";
    T.Endereco.Complemento = "Sala 1";
    T.Endereco.Bairro = "Centro";
    T.Endereco.CodigoMunicipio = "3526803";
    T.Endereco.UF = "SP";
    T.Contato.Email = "tomador@teste.com.br";
    TDadosServico& S = N.Servico;
    S.CodigoMunicipio = "3526803";
    // The < and the & make the writer escape the text; an unescaped description would give a
    // broken document.
    S.Discriminacao = "Servico A < B & C";
    S.Valores.ValorServicos = 100;
    S.Valores.Aliquota = 2;
    S.Valores.ValorPis = 0.65;
    S.Valores.ValorCofins = 3;
    S.Valores.ValorIr = 1.5;
    S.Valores.ValorCsll = 1;
  }

  // Takes the note by non-const reference because the generation also writes into it, as the check
  // of InfID.ID shows. A failed generation is reported but does not stop the test, and the alerts
  // are dropped.
  std::string Rps(TNFSe& N) {
    std::string Xml, Alertas;
    EXPECT_TRUE(Provedor().GeraXmlRps(N, Xml, Alertas));
    return Xml;
  }

  // Returns the component's own response object, not a copy. The next emission reuses it, so
  // results must be checked before calling this again.
  TNFSeEmiteResponse& Emite() {
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    return C->WebService().Emite;
  }

  TNFSeCancelaNFSeResponse& Cancelamento() {
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    // The same response object serves successive cancellations, so it is cleared before the
    // request data is filled in. References obtained from earlier calls point to this object too.
    R.Limpa();
    TInfCancelamento& I = R.InfCancelamento();
    I.NumeroNFSe = "123";
    I.NumeroRps = 7;
    I.DataEmissaoNFSe = EncodeDate(2024, 5, 2);
    I.MotivoCancelamento = "Erro de digitacao";
    I.CodigoCancelamento = "2";
    I.CodigoVerificacao = "ABC123";
    return R;
  }
};

// Each case starts from a newly filled note, changes one aspect and looks for one fragment that
// must be in the document and one that must not. The absent fragment is usually the opposite
// value, which catches an element written twice or with the wrong choice.
TEST_F(ProvedorISSLencois, DocumentoDaNota) {
  const struct {
    const char* Caso;
    void (*Ajusta)(TNFSe&);
    const char* Trecho;    // in the document
    const char* Ausente;   // not in it
  } Casos[] = {
      {"tomador do exterior", [](TNFSe& N) { N.Tomador.Endereco.UF = "EX"; }, "<Tomador><Nome>",
       "<CPF_CNPJ>"},
      {"tomador vazio",
       [](TNFSe& N) {
         // A taker without data must still leave an empty Tomador element, and Particular then
         // disappears altogether, although the next cases show its value following the provider's
         // document.
         N.Tomador = TDadosTomador();
       },
       "</PASNF><Tomador/>", "<Particular>"},
      {"prestador pessoa fisica",
       [](TNFSe& N) { N.Prestador.IdentificacaoPrestador.CpfCnpj = "123.456.789-09"; },
       "<Particular>1</Particular>", "<Particular>0"},
      {"prestador empresa", [](TNFSe&) {}, "<Particular>0</Particular>", "<RecolhimentoFora>"},
      {"recolhido fora pelo tomador",
       [](TNFSe& N) { N.Servico.MunicipioIncidencia = 3509502; },
       "<RecolhimentoFora><Aliquota>2.000000</Aliquota><Obrigacao>1</Obrigacao>"
       "</RecolhimentoFora></Nota>",
       "<Obrigacao>0"},
      {"recolhido fora pelo prestador",
       [](TNFSe& N) {
         // The incidence city 3509502 differs from the service city 3526803, and RecolhimentoFora
         // is expected. The rate 2 is written with six decimals, as 2.000000. Obrigacao is 1 in
         // the case that leaves the responsible party unset and 0 here, where it is the provider.
         N.Servico.MunicipioIncidencia = 3509502;
         N.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtPrestador;
       },
       "<Obrigacao>0</Obrigacao>", "<Obrigacao>1"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    TNFSe N;
    Preenche(N);
    Caso.Ajusta(N);
    const std::string Xml = Rps(N);
    EXPECT_NE(Xml.find(Caso.Trecho), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find(Caso.Ausente), std::string::npos) << Xml;
    EXPECT_EQ(N.InfID.ID, "7");
  }
}

// Follows one emission from the note to the saved files: the document, the SOAP request around it,
// the values taken from the answer, and finally the masking of the password on disk.
TEST_F(ProvedorISSLencois, EmissaoComCorpoDoArquivoESenhaOculta) {
  const std::string Nota =
      "<Nota><Situacao>1</Situacao><Numero>123</Numero><EmissaoData>2024-05-02</EmissaoData>"
      "<CodigoValidacao>ABC123</CodigoValidacao><PAS><Numero>7</Numero></PAS></Nota>";
  // The &amp; in the url is escaped a second time by Resposta. Getting a plain & in R.Link
  // therefore shows that both layers were undone: the SOAP text first, then the document inside
  // it.
  Responde(Resposta("GerarNotaFiscal",
                    "<Erros/><Retorno><url>https://lencois.teste/n?a=1&amp;b=2</url>" + Nota +
                        "</Retorno>"));
  // Saving is switched on in both places so that files appear under the folder scanned at the end
  // of the test.
  C->Configuracoes().Geral().Salvar = true;
  C->Configuracoes().WebServices().Salvar = true;
  // The local string Nota hides the helper of the same name, hence the explicit this.
  TNotaFiscal& Emitida = this->Nota();
  const TNFSeEmiteResponse& R = Emite();
  // The message after << is evaluated only when the assertion fails, so asking for the first error
  // is not a problem with an empty list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.XmlEnvio, RemoveEspacosEntreTags(LeArquivo(Fixtures + "nota.xml")));

  const std::vector<TRequisicaoRecebida> Enviadas = SemCliente->Recebidas();
  ASSERT_EQ(Enviadas.size(), 1u);
  const std::string& Corpo = Enviadas[0].Corpo;
  EXPECT_EQ(Trecho(Corpo, "<apl2:GerarNotaFiscal>", "</apl2:GerarNotaFiscal>"),
            RemoveEspacosEntreTags(LeArquivo(Fixtures + "gerar.xml")));
  EXPECT_NE(Corpo.find("xmlns:apl2=\"" + Apl2 + "\""), std::string::npos);
  // Parsing the envelope undoes one level of escaping, so the text of the xml element must be
  // exactly the document reported in XmlEnvio.
  EXPECT_EQ(TArvoreXml::Le(Corpo).Raiz().LocalizaLocal("xml").Texto(), R.XmlEnvio);
  EXPECT_EQ(Enviadas[0].SoapAction, Apl2 + "GerarNotaFiscal");
  // SOAP 1.2 carries the action as a parameter of the content type, so it is checked here besides
  // the recorded SoapAction.
  EXPECT_NE(Enviadas[0].MimeType.find("application/soap+xml;action=\"" + Apl2 +
                                      "GerarNotaFiscal\""),
            std::string::npos)
      << Enviadas[0].MimeType;
  EXPECT_TRUE(Enviadas[0].CertificadoCliente.empty());

  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Link, "https://lencois.teste/n?a=1&b=2");
  EXPECT_EQ(R.NumeroNota, "123");
  EXPECT_EQ(R.CodigoVerificacao, "ABC123");
  EXPECT_EQ(R.NumeroRps, "7");
  EXPECT_EQ(R.Data, EncodeDate(2024, 5, 2));
  EXPECT_EQ(Emitida.NFSe.Numero, "123");
  EXPECT_EQ(Emitida.NFSe.Link, R.Link);

  // The password travels escaped and is blanked in every saved copy.
  C->Configuracoes().Geral().Emitente.WSSenha = "s<&>";
  // Only the request and the saved files of this second emission are examined. R refers to the
  // response object reused here, so its checks had to come before.
  Emite();
  const std::string Enviado = SemCliente->Recebidas().back().Corpo;
  EXPECT_NE(Enviado.find("<apl2:validacao>s&lt;&amp;&gt;</apl2:validacao>"), std::string::npos);
  size_t Salvos = 0;
  for (const auto& Arquivo : fs::recursive_directory_iterator(Pasta / "salvar")) {
    if (!Arquivo.is_regular_file()) continue;
    const std::string Texto = LeArquivo(Arquivo.path());
    SCOPED_TRACE(Arquivo.path().string());
    // Only files mentioning validacao have a password to mask and are counted; the others are
    // still searched for the secrets below.
    if (Texto.find("validacao") != std::string::npos) {
      ++Salvos;
      EXPECT_NE(Texto.find("********"), std::string::npos);
    }
    // Searches for the new password both raw and escaped, and for the one of the first emission,
    // whose files lie in the same folder.
    for (const char* Segredo : {"s<&>", "s&lt;&amp;&gt;", "senha1"})
      EXPECT_EQ(Texto.find(Segredo), std::string::npos) << Segredo;
  }
  // Without this the loop would also pass if no file with the password field had been saved at
  // all.
  EXPECT_GE(Salvos, 1u);
}

TEST_F(ProvedorISSLencois, RespostasDaEmissao) {
  const struct {
    const char* Caso;
    std::string Documento;
    const char* Codigo;
    const char* Descricao;
    const char* Correcao;
    bool Sucesso;  // false with any error
  } Casos[] = {
      {"erro",
       "<Erros><Erro><Codigo>E1</Codigo><Descricao>Falhou</Descricao><AvisoTecnico>Veja"
       "</AvisoTecnico></Erro></Erros><Retorno><url>u</url><Nota><Numero>9</Numero></Nota>"
       "</Retorno>",
       "E1", "Falhou", "Veja", false},
      {"erro sem descricao", "<Erros><Erro><Codigo>E2</Codigo></Erro></Erros>", "E2", "<Codigo>E2</Codigo></Erro>", "",
       false},
      {"retorno sem nota", "<Erros/><Retorno><url>u</url></Retorno>", "X203", "Não foi retornado nenhuma NFSe.", "",
       false},
      {"sem retorno", "<Erros/>", "X201", "WebService retornou um XML vazio.", "", false},
  };
  // The answers are queued in table order before the first emission, and the second loop walks the
  // same order, so each emission meets the answer of its case.
  for (const auto& Caso : Casos) Responde(Resposta("GerarNotaFiscal", Caso.Documento));
  TNotaFiscal& Emitida = Nota();
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    const TNFSeEmiteResponse& R = Emite();
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
    const std::string Descricao = R.Erros.PegaItem(0).Descricao;
    // A search instead of an equality, because an error without Descricao is expected to carry its
    // raw XML, of which the table holds only the end.
    EXPECT_NE(Descricao.find(Caso.Descricao), std::string::npos) << Descricao;
    EXPECT_EQ(R.Erros.PegaItem(0).Correcao, Caso.Correcao);
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // This answer holds an error together with a url and a note numbered 9. The error wins:
    // nothing of the Retorno may reach the response or the listed note.
    if (std::string(Caso.Codigo) == "E1") {
      EXPECT_TRUE(R.Link.empty());
      EXPECT_TRUE(R.NumeroNota.empty());
      EXPECT_EQ(Emitida.NFSe.Numero, "7");
    }
  }
}

// Checks the required fields of a cancellation. A complete request loses one field per case and
// must give exactly one error, with a zero RPS number and a zero date counting as not informed.
TEST_F(ProvedorISSLencois, ConferenciasDoCancelamento) {
  const struct {
    void (*Limpa)(TInfCancelamento&);
    const char* Codigo;
    const char* Descricao;
  } Casos[] = {
      {[](TInfCancelamento& I) { I.NumeroNFSe.clear(); }, "X108", "Número da NFSe não informado."},
      {[](TInfCancelamento& I) { I.NumeroRps = 0; }, "X102",
       "Número do RPS não informado. - PAS"},
      {[](TInfCancelamento& I) { I.DataEmissaoNFSe = 0; }, "X122",
       "Data Emissão da NFSe não informada."},
      {[](TInfCancelamento& I) { I.MotivoCancelamento.clear(); }, "X110",
       "Motivo do Cancelamento não informado."},
      {[](TInfCancelamento& I) { I.CodigoCancelamento.clear(); }, "X109",
       "Código de Cancelamento não informado."},
      {[](TInfCancelamento& I) { I.CodigoVerificacao.clear(); }, "X117",
       "Código de Verificação/Validação não informado."},
      {[](TInfCancelamento& I) {
         // With two fields missing only X102 is reported, so checking stops at the first gap and
         // the RPS number is checked before the verification code.
         I.NumeroRps = 0;
         I.CodigoVerificacao.clear();
       },
       "X102", "Número do RPS não informado. - PAS"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    TNFSeCancelaNFSeResponse& R = Cancelamento();
    Caso.Limpa(R.InfCancelamento());
    Provedor().CancelaNFSe();
    ASSERT_EQ(R.Erros.Count(), 1u);
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, Caso.Codigo);
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, Caso.Descricao);
  }
  // The refusals happen before any request is sent.
  EXPECT_TRUE(SemCliente->Recebidas().empty());
}

TEST_F(ProvedorISSLencois, CancelamentoEnviadoERespostas) {
  // The closing tag is left out on purpose: the first answer inserts Cancelamento before closing
  // the note and the second closes it directly.
  const std::string Nota = "<Nota><Situacao>0</Situacao><Numero>123</Numero>"
                           "<CodigoValidacao>ABC123</CodigoValidacao>";
  Responde(Resposta("CancelarNotaFiscal",
                    "<Erros/><Retorno><url>u</url>" + Nota +
                        "<Cancelamento><PAS><DataGeracao>2024-05-03</DataGeracao>"
                        "<DataProcessamento>2024-05-03T11:00:00</DataProcessamento></PAS>"
                        "</Cancelamento></Nota></Retorno>"));
  Responde(Resposta("CancelarNotaFiscal", "<Erros/><Retorno><url>u</url>" + Nota +
                                              "</Nota></Retorno>"));
  TNotaFiscal& Primeira = this->Nota();

  TNFSeCancelaNFSeResponse& R = Cancelamento();
  R.InfCancelamento().MotivoCancelamento = "A & B";
  Provedor().CancelaNFSe();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.XmlEnvio,
            "<Nota xmlns=\"NotaFiscal-Cancelamento.xsd\"><Versao>1.1</Versao><InscricaoMunicipal>"
            "12345</InscricaoMunicipal><PASNF><Numero>7</Numero><Data>2024-05-02</Data></PASNF>"
            "<NotaNumero>123</NotaNumero><CodigoValidacao>ABC123</CodigoValidacao>"
            "<DescricaoCancelamento>A &amp; B</DescricaoCancelamento><CodigoCancelamento>2"
            "</CodigoCancelamento></Nota>");
  const TRequisicaoRecebida Enviada = SemCliente->Recebidas().back();
  EXPECT_EQ(Enviada.SoapAction, Apl2 + "CancelarNotaFiscal");
  EXPECT_NE(Enviada.Corpo.find("<apl2:CancelarNotaFiscal><apl2:inscricao>12345</apl2:inscricao>"
                               "<apl2:validacao>senha1</apl2:validacao><apl2:xml>"),
            std::string::npos);
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.NumeroNota, "123");
  EXPECT_EQ(R.Data, EncodeDate(2024, 5, 3));
  EXPECT_EQ(R.DataCanc, EncodeDate(2024, 5, 3));
  // The time comes from DataProcessamento, while Data and DataCanc hold just the day. A date and a
  // time of day add up to one moment because the time is a fraction of a day.
  EXPECT_EQ(R.RetCancelamento().DataHora, EncodeDate(2024, 5, 3) + EncodeTime(11, 0, 0, 0));
  EXPECT_EQ(R.RetCancelamento().Situacao, "Nota Cancelada");
  EXPECT_EQ(R.RetCancelamento().Mensagem, "NFS-e Cancelada com Sucesso");
  EXPECT_EQ(Primeira.NFSe.SituacaoNfse, TStatusNFSe::snCancelado);

  // Put back to normal so that the check after the second cancellation shows the effect of that
  // answer and not of the first.
  Primeira.NFSe.SituacaoNfse = TStatusNFSe::snNormal;
  TNFSeCancelaNFSeResponse& Sem = Cancelamento();
  Provedor().CancelaNFSe();
  ASSERT_EQ(Sem.Erros.Count(), 1u);
  EXPECT_EQ(Sem.Erros.PegaItem(0).Codigo, "X209");
  EXPECT_EQ(Sem.Erros.PegaItem(0).Descricao, "Retorno do Cancelamento não encontrado.");
  EXPECT_FALSE(Sem.Sucesso);
  // Situacao 0 in the returned note is enough to mark the listed one as cancelled, even though the
  // call itself ends with X209 and no moment of cancellation is known.
  EXPECT_EQ(Primeira.NFSe.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(Primeira.NFSe.NfseCancelamento.DataHora, 0);
}

TEST_F(ProvedorISSLencois, NotaDevolvidaLida) {
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  ASSERT_TRUE(Nota.LeXml(LeArquivo(Fixtures + "nfse.xml")));
  const TNFSe& N = Nota.NFSe;
  const TValores& V = N.Servico.Valores;
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(N.Numero, "123");
  EXPECT_EQ(N.NomeArq, "123-nfse.xml");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 5, 2));
  EXPECT_EQ(N.CodigoVerificacao, "ABC123");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "12345678000195");
  EXPECT_EQ(N.Prestador.NomeFantasia, "Prestadora");
  EXPECT_EQ(N.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(N.Prestador.Endereco.xMunicipio, "Lençóis Paulista");
  EXPECT_EQ(N.Prestador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(N.OrgaoGerador.CodigoMunicipio, "3526803");
  EXPECT_EQ(N.Servico.MunicipioIncidencia, 3526803);
  EXPECT_EQ(N.Servico.ItemListaServico, "0701");
  EXPECT_EQ(N.IdentificacaoRps.Numero, "7");
  EXPECT_EQ(N.dhRecebimento, EncodeDate(2024, 5, 2) + EncodeTime(10, 0, 0, 0));
  EXPECT_EQ(N.Servico.Discriminacao, "Linha um\r\nLinha dois");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.Tipo, TTipoPessoa::tpPJforaMunicipio);
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Campinas");
  EXPECT_DOUBLE_EQ(V.ValorIr, 1.5);
  EXPECT_DOUBLE_EQ(V.ValorCsll, 1);
  EXPECT_EQ(V.RetidoIr, TnfseSimNao::snSim);
  EXPECT_EQ(V.RetidoInss, TnfseSimNao::snNao);
  EXPECT_EQ(V.RetidoPis, TnfseSimNao::snSim);
  // The IR of 1.5 and the CSLL of 1 leave 3.65 for the other withheld taxes. With the net value
  // below, 6.15 + 93.85 gives 100. The comparison tolerates the rounding of such sums in binary.
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 6.15);
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 93.85);
  EXPECT_EQ(N.NfseCancelamento.DataHora, 0);
  EXPECT_EQ(N.InformacoesComplementares, "Info 1\r\nInfo 2");

  // The number "../9" must give the file name 9-nfse.xml, so path characters from a document do
  // not get into the name. The cancellation block also has to mark the RPS as cancelled and supply
  // the date and the code.
  const struct {
    const char* Documento;
    TStatusNFSe Situacao;
    const char* Arquivo;
  } Casos[] = {
      {"<Nota><Situacao>0</Situacao><Numero>../9</Numero><Cancelamento><DataCancelamento>"
       "2024-05-04</DataCancelamento><MotivoCodigo>2</MotivoCodigo></Cancelamento></Nota>",
       TStatusNFSe::snCancelado, "9-nfse.xml"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Documento);
    TNotaFiscal& Outra = C->NotasFiscais().AdicionaNota();
    ASSERT_TRUE(Outra.LeXml(Caso.Documento));
    EXPECT_EQ(Outra.NFSe.SituacaoNfse, Caso.Situacao);
    EXPECT_EQ(Outra.NFSe.StatusRps, TStatusRPS::srCancelado);
    EXPECT_EQ(Outra.NFSe.NomeArq, Caso.Arquivo);
    EXPECT_EQ(Outra.NFSe.NfseCancelamento.DataHora, EncodeDate(2024, 5, 4));
    EXPECT_EQ(Outra.NFSe.NfseCancelamento.Pedido.CodigoCancelamento, "2");
  }
}

}  // namespace TesteISSLencois
}  // namespace
