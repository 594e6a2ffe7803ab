/*
 * Runs the provider registered as "eGoverneISS" version "1.00" against the bench's fake HTTPS
 * service and checks what it writes, sends and reads back. Each test begins with Prepara, which
 * selects the municipality and fills the issuer's key and e-mail; Nota then adds notes to the
 * component, and Responde decides what the fake answers. The operation runs through the component
 * or its selected provider. Results are read from the response objects of WebService() and from
 * the requests the fake recorded. The component, its notes and its responses live through the
 * whole test, so a later call meets what an earlier one left.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/eGoverneISS/eGoverneISS.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteeGoverneISS {

using O = TOperacaoNFSe;

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe("eGoverneISS/" + Nome); }

// The answer of the operation, its body the result's content.
std::string Resposta(const std::string& Op, const std::string& Resultado) {
  // Resultado goes in as it is, so the caller passes finished markup and escapes whatever must
  // stay text.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + Op +
         "Response xmlns=\"http://servico.teste/\"><" + Op + "Result>" + Resultado + "</" + Op +
         "Result></" + Op + "Response></s:Body></s:Envelope>";
}

size_t Conta(const std::string& Texto, const std::string& Trecho) {
  size_t N = 0;
  // The search resumes one character after each hit, so overlapping occurrences count too: "aa" is
  // found twice in "aaa".
  for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1)) ++N;
  return N;
}

class eGoverneISS : public TBancadaABRASF {
protected:
  // Must come before the other steps of a test. Its key and e-mail show up in the requests:
  // "chave-1" in the cancellation text, the e-mail as EmailContato of the batch.
  void Prepara(bool Homologacao = false) {
    Municipio("eGoverneISS", "1.00", Homologacao);
    C->Configuracoes().Geral().Emitente.WSChaveAcesso = "chave-1";
    C->Configuracoes().Geral().Emitente.DadosEmitente.Email = "fiscal@empresa.teste";
  }
  // Each call adds one more note to the component, so two calls before Emite make a batch of two.
  // The values feed the comparison with NotaFiscal.xml in two tests; changing one here means
  // changing that fixture.
  TNotaFiscal& Nota() {
    TNotaFiscal& N = NovaNota();
    TNFSe& F = N.NFSe;
    F.DataEmissaoRps = EncodeDate(2024, 3, 15);
    F.Servico.Valores.Aliquota = 2;
    F.Servico.CodigoTributacaoMunicipio = "0107";
    F.Tomador.Endereco.xMunicipio = "Sao Paulo";
    F.Tomador.Endereco.xPais = "BRASIL";
    F.Tomador.Contato.Email = "cliente@exemplo.com";
    F.Tomador.Contato.Telefone = "(11) 3456-7890";
    return N;
  }
  TNFSe Le(const std::string& Xml) {
    TNFSe Lida;
    std::string XmlLido;
    TTipoXmlNFSe Tipo;
    // A failed read is recorded without stopping the test, so the caller still gets the note,
    // perhaps unfilled. The text read and the kind are required outputs that no test here needs.
    EXPECT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Tipo));
    return Lida;
  }
};

TEST_F(eGoverneISS, NotaFiscal) {
  Prepara();
  TNotaFiscal& N = Nota();
  EXPECT_EQ(Rps(N.NFSe), LeFixture("NotaFiscal.xml"));
  // The number "123" followed by the series "A", looked at after the RPS has been written.
  EXPECT_EQ(N.NFSe.InfID.ID, "123A");
}

TEST_F(eGoverneISS, TelefoneDocumentoEPais) {
  Prepara();
  // The last eight digits are the number and what precedes them is the DDD: "(11) 98765-4321" is
  // 11987654321, giving "119" and "87654321". A null DDD means the element must be absent, as for
  // the nine digits of "987654321", whose leading 9 is not written.
  const struct {
    const char *Telefone, *DDD, *Numero;
  } Fones[] = {{"(11) 3456-7890", "11", "34567890"},
               {"(11) 98765-4321", "119", "87654321"},
               {"987654321", nullptr, "87654321"}};
  for (const auto& Caso : Fones) {
    SCOPED_TRACE(Caso.Telefone);
    TNotaFiscal& N = Nota();
    N.NFSe.Tomador.Contato.Telefone = Caso.Telefone;
    const std::string Xml = Rps(N.NFSe);
    EXPECT_EQ(Xml.find("<eis2:DDD>") != std::string::npos, Caso.DDD != nullptr) << Xml;
    if (Caso.DDD) {
      EXPECT_NE(Xml.find(std::string("<eis2:DDD>") + Caso.DDD + "</eis2:DDD>"), std::string::npos);
    }
    EXPECT_NE(Xml.find(std::string("<eis2:Telefone>") + Caso.Numero + "</eis2:Telefone>"),
              std::string::npos)
        << Xml;
  }
  // Punctuation is dropped and the element follows the kind of document: eleven digits go out as
  // CPF, fourteen as CNPJ.
  const struct {
    const char *Documento, *Elemento;
  } Documentos[] = {{"123.456.789-09", "<eis2:CPF>12345678909</eis2:CPF>"},
                    {"11.222.333/0001-81", "<eis2:CNPJ>11222333000181</eis2:CNPJ>"}};
  for (const auto& Caso : Documentos) {
    TNotaFiscal& N = Nota();
    N.NFSe.Tomador.IdentificacaoTomador.CpfCnpj = Caso.Documento;
    EXPECT_NE(Rps(N.NFSe).find(Caso.Elemento), std::string::npos) << Caso.Documento;
  }
  // An empty or blank country and exactly "BRASIL" count as domestic. The comparison respects
  // case, so "Brasil" is foreign like "Argentina". The one outcome drives both SemIncidenciaISS
  // and TomadorEstrangeiro, while SubstituicaoTributaria stays false.
  const struct {
    const char* Pais;
    bool Estrangeiro;
  } Paises[] = {{"", false}, {"  ", false}, {"BRASIL", false}, {"Brasil", true},
                {"Argentina", true}};
  for (const auto& Caso : Paises) {
    SCOPED_TRACE(Caso.Pais);
    TNotaFiscal& N = Nota();
    N.NFSe.Tomador.Endereco.xPais = Caso.Pais;
    const std::string Xml = Rps(N.NFSe);
    const std::string Valor = Caso.Estrangeiro ? "true" : "false";
    EXPECT_NE(Xml.find("<eis1:SemIncidenciaISS>" + Valor), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<eis1:TomadorEstrangeiro>" + Valor), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<eis1:SubstituicaoTributaria>false"), std::string::npos) << Xml;
  }
  TNotaFiscal& Sem = Nota();
  Sem.NFSe.Tomador.IdentificacaoTomador.CpfCnpj.clear();
  Sem.NFSe.IdentificacaoRps.Numero.clear();
  const std::string Xml = Rps(Sem.NFSe);
  // The ">" in "Tomador>" matters: without it the search would also hit TomadorEstrangeiro, which
  // is written for the notes above.
  for (const char* Ausente : {"Tomador>", "DataRecibo", "NumeroRecibo"})
    EXPECT_EQ(Xml.find(std::string("<eis1:") + Ausente), std::string::npos) << Ausente;
}

TEST_F(eGoverneISS, Leitura) {
  Prepara();
  // The document the provider itself writes, with prefixed element names, is accepted by the
  // reader but leaves these fields at zero and empty. The text below, without prefixes, fills
  // them.
  TNFSe Nfse = Le(LeFixture("NotaFiscal.xml"));
  EXPECT_EQ(Nfse.Servico.Valores.ValorServicos, 0);
  EXPECT_EQ(Nfse.Tomador.RazaoSocial, "");

  TNFSe Rps = Le(
      "<NotaFiscal><Aliquota>2.5000</Aliquota><Atividade>0107</Atividade><Valor>100.00</Valor>"
      "<ValorPisPasep>1.00</ValorPisPasep><ValorIR>2.00</ValorIR>"
      "<InformacoesAdicionais>a;b</InformacoesAdicionais>"
      "<EnderecoPrestacaoServico>Rua A</EnderecoPrestacaoServico><Tomador><CPF>12345678909</CPF>"
      "<DDD>11</DDD><Telefone>34567890</Telefone><Nome>Cliente</Nome><Endereco><Cidade>Recife"
      "</Cidade><Pais>Argentina</Pais></Endereco></Tomador>"
      "<TomadorEstrangeiro>false</TomadorEstrangeiro></NotaFiscal>");
  // With no Homologacao element the note counts as production; the last check of this test shows
  // "true" turning it to snNao.
  EXPECT_EQ(Rps.Producao, TnfseSimNao::snSim);
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.Aliquota, 2.5);
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.ValorServicos, 100);
  // The sum of the federal withholdings in the text: 1.00 of PIS/PASEP plus 2.00 of IR.
  EXPECT_DOUBLE_EQ(Rps.Servico.Valores.RetencoesFederais, 3);
  EXPECT_EQ(Rps.Servico.CodigoTributacaoMunicipio, "0107");
  // Each ";" of the additional information becomes a CR LF line break.
  EXPECT_EQ(Rps.OutrasInformacoes, "a\r\nb");
  EXPECT_EQ(Rps.Prestador.Endereco.Endereco, "Rua A");
  EXPECT_EQ(Rps.Tomador.IdentificacaoTomador.CpfCnpj, "12345678909");
  // DDD and number are joined again: "11" and "34567890".
  EXPECT_EQ(Rps.Tomador.Contato.Telefone, "1134567890");
  EXPECT_EQ(Rps.Tomador.Endereco.xMunicipio, "Recife");
  // TomadorEstrangeiro decides over the Pais element: it is false here, so "Argentina" in the
  // address gives way to "BRASIL".
  EXPECT_EQ(Rps.Tomador.Endereco.xPais, "BRASIL");
  EXPECT_EQ(Le("<NotaFiscal><Homologacao>true</Homologacao></NotaFiscal>").Producao,
            TnfseSimNao::snNao);
}

// Two notes in one batch, the key in the batch and in each note, escaped (in
// the batch's own fields its apostrophe too, as every value of a request);
// the batch code of the first alert kept for the next batch query only.
TEST_F(eGoverneISS, LoteECodigoDoLote) {
  Prepara();
  // Replaces the key set by Prepara with one holding the characters that XML escapes, so an
  // unescaped copy can be told from an escaped one.
  C->Configuracoes().Geral().Emitente.WSChaveAcesso = "k<&>'";
  Nota();
  Nota().NFSe.IdentificacaoRps.Numero = "124";
  // One answer function serves both operations, because this test sends a batch and then queries
  // it. The link's ampersand is escaped twice in the answer and is expected back as a plain "&".
  Responde([](O Servico) {
    if (Servico == O::opConsultarLote) return Resposta("ConsultarLote", "<Erro>false</Erro>");
    return Resposta("EmitirEmLote",
                    "<Erro>false</Erro><Mensagem>Lote recebido, protocolo 000123</Mensagem>"
                    "<NotaFiscalGerada><Numero>55</Numero><Autenticador>AB</Autenticador>"
                    "<Link>http://x.teste/?a=1&amp;amp;b=2</Link></NotaFiscalGerada>");
  });
  C->Emite("9", TModoEnvioNFSe::envLoteAssincrono, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  // The streamed description is evaluated only when the assertion fails, so item 0 is not asked of
  // an empty list.
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_TRUE(R.Sucesso);
  // Taken from the text of the Mensagem alert, leading zeros kept, in place of the "9" given to
  // Emite.
  EXPECT_EQ(R.NumeroLote, "000123");
  ASSERT_EQ(R.Resumos.Count(), 1u);
  EXPECT_EQ(R.Resumos.PegaItem(0).NumeroNota, "55");
  EXPECT_EQ(R.Resumos.PegaItem(0).CodigoVerificacao, "AB");
  EXPECT_EQ(R.Resumos.PegaItem(0).Link, "http://x.teste/?a=1&b=2");
  // The number 55 reaches the summary only; the note in the component keeps its own number empty
  // after the batch is sent.
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "");

  const TRequisicaoRecebida Lote = Recebidas().back();
  EXPECT_EQ(Lote.SoapAction, "http://servico.teste/INotaFiscalEletronicaServico/EmitirEmLote");
  EXPECT_NE(Lote.Corpo.find("xmlns:tem=\"http://servico.teste/\" xmlns:eis=\"http://eis.teste/"
                            "2004/07/Eissnfe.Negocio.WebServices.Mensagem\" xmlns:eis1=\"http://"
                            "eis1.teste/2004/07/Eissnfe.Dominio.DataTransferObject.Prestador\" "
                            "xmlns:eis2=\"http://eis2.teste/2004/07/"
                            "Eissnfe.Dominio.DataTransferObject.Contribuinte\""),
            std::string::npos)
      << Lote.Corpo;
  EXPECT_NE(Lote.Corpo.find("<tem:EmitirEmLote><tem:request><eis:Notas><eis1:ChaveAutenticacao>"
                            "k&lt;&amp;&gt;&#39;</eis1:ChaveAutenticacao><eis1:EmailContato>"
                            "fiscal@empresa.teste</eis1:EmailContato><eis1:Notas>"
                            "<eis1:NotaFiscalLoteDTO>"),
            std::string::npos)
      << Lote.Corpo;
  EXPECT_EQ(Conta(Lote.Corpo, "<eis1:NotaFiscalLoteDTO>"), 2u);
  // Once for the batch and once for each of the two notes. The searched text stops before the
  // apostrophe, which is only sure to be escaped in the batch's own field.
  EXPECT_EQ(Conta(Lote.Corpo, "k&lt;&amp;&gt;"), 3u);
  EXPECT_EQ(Lote.Corpo.find("k<&>"), std::string::npos);
  // The key must stay out of the log in both forms, raw and escaped.
  for (const std::string& Linha : Log) {
    EXPECT_EQ(Linha.find("k<&>"), std::string::npos) << Linha;
    EXPECT_EQ(Linha.find("k&lt;&amp;&gt;"), std::string::npos) << Linha;
  }

  TNFSeConsultaLoteRpsResponse& Consulta = C->WebService().ConsultaLoteRps;
  Consulta.NumeroLote = "777";
  // The first query sends the code kept from the emission, 000123, although the caller asked for
  // 777. That uses the kept code up, so the second query, with nothing set again, sends 777.
  C->ProvedorSelecionado().ConsultaLoteRps();
  EXPECT_NE(Recebidas().back().Corpo.find("<tem:ConsultarLote><tem:request>"
                                          "<eis:ChaveAutenticacao>k&lt;&amp;&gt;&#39;"
                                          "</eis:ChaveAutenticacao><eis:CodigoLote>000123"
                                          "</eis:CodigoLote></tem:request></tem:ConsultarLote>"),
            std::string::npos)
      << Recebidas().back().Corpo;
  C->ProvedorSelecionado().ConsultaLoteRps();
  EXPECT_NE(Recebidas().back().Corpo.find("<eis:CodigoLote>777</eis:CodigoLote>"),
            std::string::npos);
}

// One note alone goes as its own document through "Emitir"; without
// alerts the batch code stays empty.
TEST_F(eGoverneISS, EmissaoUnitaria) {
  Prepara();
  Nota();
  Responde([](O) { return Resposta("Emitir", "<Erro>false</Erro>"); });
  C->Emite("9", TModoEnvioNFSe::envGerarNFSe, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The answer carries no Mensagem to take a code from, so the number given to Emite stands.
  EXPECT_EQ(R.NumeroLote, "9");
  // The cast to a reference throws if another provider is selected, which fails the test.
  EXPECT_EQ(dynamic_cast<TVEZuNFSeProvidereGoverneISS&>(Provedor()).CodigoLote(), "");
  const TRequisicaoRecebida Enviada = Recebidas().back();
  EXPECT_EQ(Enviada.SoapAction, "http://servico.teste/INotaFiscalEletronicaServico/Emitir");
  // The same bytes as in the NotaFiscal test, placed directly inside the request with no batch
  // element around them.
  EXPECT_NE(Enviada.Corpo.find("<tem:Emitir><tem:request>" + LeFixture("NotaFiscal.xml") +
                               "</tem:request></tem:Emitir>"),
            std::string::npos)
      << Enviada.Corpo;
}

TEST_F(eGoverneISS, Mensagens) {
  Prepara();
  // The cases in order: an error without text gets a fixed description; "False" with a capital is
  // not taken as "false", so its message is an error; MensagemErro wins over Mensagem; and a
  // message beside "false" is only an alert, leaving the call successful.
  const struct {
    const char *Item, *Descricao;
    bool Alerta;
  } Casos[] = {
      {"<Erro>true</Erro>", "Ocorreu um erro, sem retorno do provedor", false},
      {"<Erro>False</Erro><Mensagem>Recusada</Mensagem>", "Recusada", false},
      {"<Erro>true</Erro><Mensagem>M</Mensagem><MensagemErro>E</MensagemErro>", "E", false},
      {"<Erro>false</Erro><Mensagem>Cancelada</Mensagem>", "Cancelada", true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Item);
    Responde([&](O) { return Resposta("Cancelar", Caso.Item); });
    TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
    R.InfCancelamento().NumeroNFSe = "55";
    C->ProvedorSelecionado().CancelaNFSe();
    const TNFSeEventoCollection& Lista = Caso.Alerta ? R.Alertas : R.Erros;
    // The same response object serves every pass, so a count of one also shows that errors of
    // earlier passes do not pile up.
    ASSERT_EQ(Lista.Count(), 1u);
    EXPECT_EQ(Lista.PegaItem(0).Descricao, Caso.Descricao);
    EXPECT_EQ(R.Sucesso, Caso.Alerta);
  }
}

TEST_F(eGoverneISS, CancelamentoEmHomologacao) {
  Prepara(true);
  Responde([](O) { return Resposta("Cancelar", "<Erro>false</Erro>"); });
  TNFSeCancelaNFSeResponse& R = C->WebService().CancelaNFSe;
  R.InfCancelamento().NumeroNFSe = "55";
  C->ProvedorSelecionado().CancelaNFSe();
  // The whole text is compared, so the order key, Homologacao, note number is fixed too.
  EXPECT_EQ(R.XmlEnvio,
            "<eis:ChaveAutenticacao>chave-1</eis:ChaveAutenticacao><eis:Homologacao>true"
            "</eis:Homologacao><eis:NumeroNota>55</eis:NumeroNota>");
  EXPECT_EQ(Recebidas().back().SoapAction,
            "http://servico.teste/INotaFiscalEletronicaServico/Cancelar");
  // Without a note number the call ends in error X108 before anything is sent, hence the unchanged
  // count of requests.
  R.InfCancelamento().NumeroNFSe.clear();
  const size_t Antes = Recebidas().size();
  C->ProvedorSelecionado().CancelaNFSe();
  ASSERT_GE(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X108");
  EXPECT_EQ(Recebidas().size(), Antes);
}

// A refused note of the batch is an error, and no success.
TEST_F(eGoverneISS, ConsultaDoLoteComNotaRecusada) {
  Prepara();
  // The batch as a whole answers "false" for Erro and only its second note carries a MensagemErro.
  // That alone must produce the error, while both notes still appear among the summaries.
  Responde([](O) {
    return Resposta("ConsultarLote",
                    "<Erro>false</Erro><NotasGeradas><NotaFiscalLoteGeradaDTO><Numero>1</Numero>"
                    "</NotaFiscalLoteGeradaDTO><NotaFiscalLoteGeradaDTO><MensagemErro>Recusada"
                    "</MensagemErro></NotaFiscalLoteGeradaDTO></NotasGeradas>");
  });
  TNFSeConsultaLoteRpsResponse& R = C->WebService().ConsultaLoteRps;
  R.NumeroLote = "5";
  C->ProvedorSelecionado().ConsultaLoteRps();
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Recusada");
  EXPECT_EQ(R.Resumos.Count(), 2u);
  EXPECT_FALSE(R.Sucesso);
  R.NumeroLote.clear();
  C->ProvedorSelecionado().ConsultaLoteRps();
  // No emission ran in this test, so no kept batch code can stand in for the cleared number. X111
  // as item 0 also shows that "Recusada" from the first query is gone.
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X111");
}

TEST_F(eGoverneISS, SoHttps) {
  Prepara();
  Nota();
  for (TWebserviceInfo* Info : {&Provedor().PegaConfigWebServices().Producao,
                                &Provedor().PegaConfigWebServices().Homologacao})
    *Info->Endereco(O::opRecepcionar) = "http://127.0.0.1:9/lote";
  const size_t Antes = Recebidas().size();
  C->Emite("9", TModoEnvioNFSe::envLoteAssincrono, false);
  // The refusal comes back as an error in the response, without success, and the fake records no
  // further request.
  EXPECT_GE(C->WebService().Emite.Erros.Count(), 1u);
  EXPECT_FALSE(C->WebService().Emite.Sucesso);
  EXPECT_EQ(Recebidas().size(), Antes);
}

}  // namespace TesteeGoverneISS
}  // namespace
