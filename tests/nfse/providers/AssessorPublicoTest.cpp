/*
 * Tests the AssessorPublico provider from the note's XML to the exchanges with the service. The
 * writer and reader are checked on their own first; then requests are sent to a fake service and
 * compared as text, and prepared answers are fed back to see which notes, protocols and error
 * codes result. The fixture adds the provider's credentials and address to a shared bench, and its
 * answers are consumed in the order they were queued, so a test's calls must follow that order. A
 * last test checks the provider's registration without any service.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/AssessorPublico/AssessorPublico.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteAssessorPublico {

// Clear-text password given to the fixture. Tests look for it and for its digest below in what is
// sent and saved, so the two constants must be changed together.
constexpr const char* Senha = "segredo";
constexpr const char* Md5Senha = "40847951488f9395f242f30ed27cdc47";  // md5sum of "segredo"

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

// The service's answer: the reply's Mensagem escaped in the operation's result.
std::string Envelope(const std::string& Mensagem) {
  // The reply is escaped because it is text within Mensagem, not child elements: the reader takes
  // the text out and parses it as a second document. One test below builds an answer by hand to
  // cover the unescaped form.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
         "<ANFSE.ExecuteResponse><Mensagem>" +
         Escapa(Mensagem) + "</Mensagem></ANFSE.ExecuteResponse></s:Body></s:Envelope>";
}

// Starts from the bench's common note and adds what this layout writes. The values are tied to the
// reference file and to the read-back test, so changing one here means changing both.
void PreencheNotaAssessorPublico(TNFSe& N) {
  PreencheNotaBancada(N);
  N.NumeroLote = "9";
  N.Situacao = 1;
  TDadosServico& S = N.Servico;
  S.MunicipioIncidencia = 3550308;
  S.UFPrestacao = "SP";
  S.CodigoCnae = "6201501";
  S.Valores.Aliquota = 2;
  S.Valores.ValorPis = 0.65;
  TItemServicoCollectionItem& Item = S.ItemServico.AdicionaItem();
  Item.Descricao = "Manutenção";
  Item.Quantidade = 1;
  Item.ValorUnitario = 100;
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.InscricaoEstadual = "ISENTO";
  T.NomeFantasia = "Cliente";
  T.Endereco.TipoLogradouro = "Rua";
  T.Endereco.Complemento = "Sala 2";
  T.Contato.Email = "cliente@exemplo.com";
}

class ProvedorAssessorPublico : public TBancadaABRASF {
protected:
  void SetUp() override {
    // Must run first, as the lines below use the component that the base prepares.
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "usuario";
    E.WSSenha = Senha;
    E.InscMun = "4455";
    // The municipalities give the reception address only.
    ChavesEnderecos = {"ProRecepcionar", "HomRecepcionar"};
    // Comes after ChavesEnderecos is set, because the keys listed there decide which addresses the
    // city gets. Changing the list later has no effect until Municipio is called again, as the
    // homologation test does.
    Municipio("AssessorPublico", "1.00");
  }
  // Computed from the selected city's code on each call, so it follows a change of city: for code
  // 3550308 it gives /3550308/Recepcionar.
  std::string Caminho() const {
    return "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/Recepcionar";
  }
  // The answers of the next exchanges, in turn.
  void Respostas(const std::vector<std::string>& Mensagens) {
    // Each message is queued at the same path, and one is used per exchange. A test should queue
    // as many as it makes calls that really reach the service; calls stopped by validation use
    // none.
    for (const std::string& M : Mensagens) {
      TRespostaFalsa R;
      R.Corpo = Envelope(M);
      R.MimeType = "text/xml; charset=utf-8";
      Falso->Responde("POST", Caminho(), "", R);
    }
  }
  // Uses EXPECT rather than ASSERT because a function that returns a value cannot use the fatal
  // form; on failure the test goes on with whatever was read. Tipo may be left out when the kind
  // of document does not matter.
  TNFSe Le(const std::string& Texto, TTipoXmlNFSe* Tipo = nullptr) {
    TNFSe N;
    std::string Lido;
    TTipoXmlNFSe Lida;
    EXPECT_TRUE(Provedor().LeXmlNota(Texto, N, Lido, Lida));
    if (Tipo) *Tipo = Lida;
    return N;
  }
  // The operation element of the last request.
  TElementoXml Operacao(const TArvoreXml& Doc) const {
    // Looks elements up by local name, so the envelope's prefixes do not matter. The dot is part
    // of the operation's name, not a path.
    return Doc.Raiz().FilhoLocal("Body").FilhoLocal("Nfse.Execute");
  }
  std::vector<std::string> Gravados() const {
    return TextosGravados(FPasta);
  }
};

TEST_F(ProvedorAssessorPublico, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaAssessorPublico(N);
  // Compares the whole text, so the order of elements, number formats and empty elements count as
  // well as the values.
  EXPECT_EQ(Rps(N), LeFixture("AssessorPublico/nota.xml"));
}

TEST_F(ProvedorAssessorPublico, VariantesDoEscritor) {
  using ST = TnfseSituacaoTributaria;
  // Each row changes one aspect of the standard note and lists fragments that must and must not
  // appear. Fragments spanning several elements also fix their order and adjacency:
  // <PIS>0.00</PIS><COFINS> proves that no RETPIS comes in between.
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    std::vector<std::string> Contem, NaoContem;
  } Casos[] = {
      {"dentro", [](TNFSe&) {}, {"<LOCAL>D</LOCAL><SITUACAO>"}, {"<UFFORA>", "<MUNICIPIOFORA>"}},
      {"fora",
       [](TNFSe& N) {
         N.Servico.MunicipioIncidencia = 4106902;
         N.Servico.UFPrestacao = "PR";
       },
       {"<LOCAL>F</LOCAL><UFFORA>PR</UFFORA><MUNICIPIOFORA>4106902</MUNICIPIOFORA><SITUACAO>"},
       {}},
      {"retido", [](TNFSe& N) { N.Servico.Valores.IssRetido = ST::stRetencao; },
       {"<RETIDO>S</RETIDO>"}, {}},
      {"substituicao", [](TNFSe& N) { N.Servico.Valores.IssRetido = ST::stSubstituicao; },
       {"<RETIDO>N</RETIDO>"}, {}},
      {"sem pis", [](TNFSe& N) { N.Servico.Valores.ValorPis = 0; },
       {"<PIS>0.00</PIS><COFINS>"}, {"<RETPIS>"}},
      {"retencoes federais",
       [](TNFSe& N) {
         // Only nonzero taxes get a withholding flag: COFINS 3 and CSLL 1 are followed by theirs,
         // while INSS and IR are written as 0.00 with none.
         N.Servico.Valores.ValorCofins = 3;
         N.Servico.Valores.ValorCsll = 1;
       },
       {"<COFINS>3.00</COFINS><RETCOFINS>S</RETCOFINS><INSS>0.00</INSS><IR>0.00</IR>"
        "<CSLL>1.00</CSLL><RETCSLL>S</RETCSLL>"},
       {"<RETINSS>", "<RETIR>"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    // A fresh note per row keeps one row's change from reaching the next.
    TNFSe N;
    PreencheNotaAssessorPublico(N);
    Caso.Ajusta(N);
    const std::string Xml = Rps(N);
    for (const std::string& T : Caso.Contem) EXPECT_TRUE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.NaoContem) EXPECT_FALSE(Tem(Xml, T)) << Xml;
  }

  TNFSe N;
  PreencheNotaAssessorPublico(N);
  // Ten copies added to the item already there make 11, one above the layout's maximum of 10.
  for (int I = 0; I < 10; ++I) N.Servico.ItemServico.AdicionaItem() = N.Servico.ItemServico.PegaItem(0);
  std::string Xml, Alertas;
  // Called directly, since the alerts are wanted besides the XML. Exceeding the limit is reported
  // there but does not cut the document: all 11 items are still written.
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_TRUE(Tem(Alertas, "#54")) << Alertas;
  EXPECT_TRUE(Tem(Alertas, "SERVICO")) << Alertas;
  EXPECT_TRUE(Tem(Alertas, "Número de ocorrências maior que o máximo permitido - Máximo 10"));
  EXPECT_EQ(TArvoreXml::Le(Xml).Raiz().FilhoLocal("SERVICOS").Filhos("SERVICO").size(), 11u);
}

TEST_F(ProvedorAssessorPublico, LeituraDosDocumentos) {
  // An issued note with values chosen so that neighbouring fields cannot be mistaken for one
  // another: RPS holds the verification code CV9, while the RPS number comes from SEQUENCIA.
  const std::string Nota =
      "<NOTA><COD>501</COD><LOTE>9</LOTE><SEQUENCIA>15</SEQUENCIA><RPS>CV9</RPS><SITCOD>2"
      "</SITCOD><MESCOMP>3</MESCOMP><ANOCOMP>2024</ANOCOMP><DATA>16/03/2024</DATA><HORA>"
      "08:09:10</HORA><PRESTSUPERSIMP>S</PRESTSUPERSIMP><OBSSERVICO>a;b</OBSSERVICO>"
      "<LINK>https://a.br/?n=1&amp;amp;c=2</LINK><RETIDO>X</RETIDO><VALORTOTALSERVICOS>100.00"
      "</VALORTOTALSERVICOS><RETENCAO>2.00</RETENCAO><PIS>1.00</PIS><OUTROSTRIBUTOS>1.50"
      "</OUTROSTRIBUTOS><IPI>2.00</IPI><ALIQUOTA>2.5000</ALIQUOTA><PRESTNOMERAZAO>Prestadora"
      "</PRESTNOMERAZAO><PRESTPREFIXODESC>Av</PRESTPREFIXODESC><PRESTLOGDESC>Brasil"
      "</PRESTLOGDESC><TOMMUNICIPIOCOD>4106902</TOMMUNICIPIOCOD><TOMPREFIXODESC>Rua"
      "</TOMPREFIXODESC><TOMLOGDESC>XV</TOMLOGDESC></NOTA>";
  TNFSe N;
  // Both fields are filled before reading, to show what the reader does with earlier contents: the
  // unknown RETIDO value X leaves the withholding situation alone, and the other withholdings are
  // added to, not replaced.
  N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stSubstituicao;
  N.Servico.Valores.OutrasRetencoes = 1;
  std::string Lido;
  TTipoXmlNFSe Tipo;
  // Here SERVICOS is a sibling of NOTA under the root; the shorter note further down has it inside
  // NOTA, where NOTA itself is the root.
  ASSERT_TRUE(Provedor().LeXmlNota("<RETORNO>" + Nota +
                                       "<SERVICOS><SERVICO><CODIGO>0107</CODIGO><DESCRICAO>x"
                                       "</DESCRICAO><QUANTIDADE>2</QUANTIDADE><VALOR>5.00</VALOR>"
                                       "</SERVICO></SERVICOS></RETORNO>",
                                   N, Lido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  EXPECT_EQ(N.Numero, "501");
  EXPECT_EQ(N.IdentificacaoRps.Numero, "15");
  EXPECT_EQ(N.CodigoVerificacao, "CV9");
  EXPECT_EQ(N.Situacao, 2);
  // The document gives only month 3 and year 2024, so the competence becomes the first day of that
  // month.
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 1));
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 16) + EncodeTime(8, 9, 10, 0));
  EXPECT_EQ(N.OptanteSimplesNacional, TnfseSimNao::snSim);
  // The semicolon stands for a line break in this text and is read as CR LF.
  EXPECT_EQ(N.OutrasInformacoes, "a\r\nb");
  // The link is escaped twice in the document. Parsing turns &amp;amp; into &amp;, and the reader
  // has to undo the second level to get a usable address.
  EXPECT_EQ(N.Link, "https://a.br/?n=1&c=2");
  EXPECT_EQ(N.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stSubstituicao);
  // The 1 set beforehand plus OUTROSTRIBUTOS 1.50 and IPI 2.00 gives 4.5; the PIS of 1.00 is not
  // part of it.
  EXPECT_DOUBLE_EQ(N.Servico.Valores.OutrasRetencoes, 4.5);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIssRetido, 2);
  // The total of 100.00 less the RETENCAO of 2.00; PIS, IPI and the other taxes do not reduce it
  // here.
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorLiquidoNfse, 98);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.Aliquota, 2.5);
  EXPECT_EQ(N.Prestador.RazaoSocial, "Prestadora");
  // The document has no separate trade name for the provider, so the company name fills both
  // fields.
  EXPECT_EQ(N.Prestador.NomeFantasia, "Prestadora");
  EXPECT_EQ(N.Prestador.Endereco.Endereco, "Av Brasil");
  EXPECT_EQ(N.Tomador.Endereco.Endereco, "Rua XV");
  // Taken from the client's municipality code, the only one in this document.
  EXPECT_EQ(N.Servico.MunicipioIncidencia, 4106902);
  ASSERT_EQ(N.Servico.ItemServico.Count(), 1u);
  EXPECT_EQ(N.Servico.ItemServico.PegaItem(0).CodServ, "0107");
  // The document gives quantity 2 and unit value 5.00 but no item total, so the reader multiplies
  // them.
  EXPECT_DOUBLE_EQ(N.Servico.ItemServico.PegaItem(0).ValorTotal, 10);

  // Items only from the root's own SERVICOS; RETIDO "N" and "S".
  const TNFSe Nota2 = Le("<NOTA><COD>7</COD><RETIDO>S</RETIDO><SERVICOS><SERVICO><DESCRICAO>y"
                         "</DESCRICAO></SERVICO></SERVICOS></NOTA>");
  EXPECT_EQ(Nota2.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_EQ(Nota2.Servico.ItemServico.Count(), 1u);

  // The writer's own NOTA reads back as an RPS.
  TNFSe Escrita;
  PreencheNotaAssessorPublico(Escrita);
  // These amounts are added to the standard note so that the round trip covers fields that would
  // otherwise be zero and prove nothing.
  Escrita.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  Escrita.Servico.Valores.ValorIssRetido = 2;
  Escrita.Servico.Valores.ValorOutrasRetencoes = 1.25;
  Escrita.Servico.Valores.ValorDeducoes = 3;
  const TNFSe L = Le(Rps(Escrita), &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(L.NumeroLote, "9");
  EXPECT_EQ(L.IdentificacaoRps.Numero, "123");
  EXPECT_EQ(L.DataEmissao, Escrita.DataEmissao);
  EXPECT_EQ(L.Situacao, 1);
  // The number is the one set as CodigoCnae before writing; it comes back in ItemListaServico, so
  // the round trip does not return it to the same field.
  EXPECT_EQ(L.Servico.ItemListaServico, "6201501");
  EXPECT_EQ(L.Servico.Discriminacao, "Manutencao de sistemas");
  const TValores& V = L.Servico.Valores;
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(V.Aliquota, 2);
  EXPECT_DOUBLE_EQ(V.ValorDeducoes, 3);
  EXPECT_DOUBLE_EQ(V.ValorOutrasRetencoes, 1.25);
  EXPECT_DOUBLE_EQ(V.ValorIssRetido, 2);
  EXPECT_DOUBLE_EQ(V.ValorPis, 0.65);
  const TDadosTomador& T = L.Tomador;
  EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(T.IdentificacaoTomador.InscricaoEstadual, "ISENTO");
  EXPECT_EQ(T.RazaoSocial, "Cliente Exemplo");
  EXPECT_EQ(T.NomeFantasia, "Cliente");
  EXPECT_EQ(T.Endereco.CodigoMunicipio, "3550308");
  EXPECT_EQ(T.Endereco.Bairro, "Centro");
  EXPECT_EQ(T.Endereco.CEP, "01001-000");
  EXPECT_EQ(T.Endereco.TipoLogradouro, "Rua");
  EXPECT_EQ(T.Endereco.Endereco, "Rua das Flores");
  EXPECT_EQ(T.Endereco.Complemento, "Sala 2");
  EXPECT_EQ(T.Endereco.Numero, "10");
  EXPECT_EQ(T.Contato.Email, "cliente@exemplo.com");
  ASSERT_EQ(L.Servico.ItemServico.Count(), 1u);
  // Written as Manutenção and read back without accents: the loss happens on the way through the
  // writer, so this field is not expected to return unchanged.
  EXPECT_EQ(L.Servico.ItemServico.PegaItem(0).Descricao, "Manutencao");
  EXPECT_DOUBLE_EQ(L.Servico.ItemServico.PegaItem(0).ValorTotal, 100);
}

TEST_F(ProvedorAssessorPublico, LoteEnviadoNaOperacao) {
  // Turned on so that copies of the messages are written to disk; the password check at the end of
  // the test reads them.
  C->Configuracoes().Geral().Salvar = true;
  for (const char* Numero : {"15", "16"}) {
    TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
    PreencheNotaAssessorPublico(N);
    N.IdentificacaoRps.Numero = Numero;
    // Characters that are special in XML, in a message that is itself escaped inside the envelope,
    // so they must survive two levels of escaping and come back intact.
    N.Servico.Discriminacao = "P & Q <R>";
  }
  // The successful answer is plain text rather than XML, and its surrounding spaces must be
  // dropped to give the protocol 123.
  Respostas({" 123 "});
  C->Emite("9", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(R.Protocolo, "123");

  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Caminho, Caminho());
  EXPECT_EQ(Pedido.SoapAction, "nfseaction/ANFSE.Execute");
  EXPECT_TRUE(Tem(Pedido.Corpo, "xmlns:nfse=\"nfse\"")) << Pedido.Corpo;
  const TArvoreXml Doc = TArvoreXml::Le(Pedido.Corpo);
  const TElementoXml Op = Operacao(Doc);
  ASSERT_TRUE(Op) << Pedido.Corpo;
  EXPECT_TRUE(Tem(Pedido.Corpo, "<nfse:Nfse.Execute><nfse:Operacao>1</nfse:Operacao>"
                                "<nfse:Usuario>usuario</nfse:Usuario><nfse:Senha>" +
                                    std::string(Md5Senha) + "</nfse:Senha><nfse:Webxml>"))
      << Pedido.Corpo;
  // Reading the element's text undoes the envelope's escaping, which leaves the message as an XML
  // document to be parsed again below.
  const std::string Mensagem = Op.FilhoLocal("Webxml").Texto();
  // Checks the header and the start of the first note: the month is padded to two digits, and the
  // registration is the emitter's, not one taken from a note.
  EXPECT_TRUE(Mensagem.starts_with("<NFSE><IDENTIFICACAO><MESCOMP>03</MESCOMP><ANOCOMP>2024"
                                   "</ANOCOMP><INSCRICAO>4455</INSCRICAO><VERSAO>1.00</VERSAO>"
                                   "</IDENTIFICACAO><NOTAS><NOTA><LOTE>9</LOTE><SEQUENCIA>15"))
      << Mensagem;
  const TArvoreXml Lote = TArvoreXml::Le(Mensagem);
  const std::vector<TElementoXml> Notas = Lote.Raiz().FilhoLocal("NOTAS").Filhos("NOTA");
  ASSERT_EQ(Notas.size(), 2u);
  // The second note is cut out and read on its own, which shows both that the batch keeps the
  // order of the list and that the special characters came through.
  EXPECT_EQ(Le(Notas[1].XmlExterno()).Servico.Discriminacao, "P & Q <R>");

  // The password never reaches a saved copy or the log, in clear or digested.
  for (const std::string& Texto : Gravados()) {
    EXPECT_FALSE(Tem(Texto, Md5Senha)) << Texto;
    EXPECT_FALSE(Tem(Texto, Senha)) << Texto;
  }
  for (const std::string& Linha : Log) EXPECT_FALSE(Tem(Linha, Md5Senha)) << Linha;
}

TEST_F(ProvedorAssessorPublico, SenhaResumidaEmWindows1252) {
  TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
  // The first password has the same bytes in UTF-8 and Windows-1252, so it cannot reveal a wrong
  // encoding. The second can: ç is the single byte E7 in Windows-1252 but C3 A7 in UTF-8, and the
  // digests differ.
  const struct {
    const char *Senha, *Resumo;
  } Casos[] = {{"abc", "900150983cd24fb0d6963f7d28e17f72"},
               {"aç", "b613a5954a5bc37f76ac839f84274fd2"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Resumo);
    E.WSSenha = Caso.Senha;
    // One answer per pass, for the single query made. The batch query is used only as a simple way
    // to get a request with the password in it.
    Respostas({"<NFSE/>"});
    TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
    Lote.NumeroLote = "9";
    Provedor().ConsultaLoteRps();
    EXPECT_TRUE(Tem(Recebidas().back().Corpo,
                    std::string("<nfse:Senha>") + Caso.Resumo + "</nfse:Senha>"));
  }
}

TEST_F(ProvedorAssessorPublico, PedidosDasOutrasOperacoes) {
  // One empty reply for each of the three requests compared below; the later calls fail validation
  // and need none.
  Respostas({"<NFSE/>", "<NFSE/>", "<NFSE/>"});
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroRps = 15;
  Cancela.InfCancelamento().NumeroLote = "9";
  Cancela.InfCancelamento().MotivoCancelamento = "Erro & falha";
  Provedor().CancelaNFSe();
  TArvoreXml Doc = TArvoreXml::Le(Recebidas().back().Corpo);
  EXPECT_EQ(Operacao(Doc).FilhoLocal("Operacao").Texto(), "2");
  // The reason still shows &amp; after the envelope's escaping has been undone, so the message
  // escaped it once on its own account.
  EXPECT_EQ(Operacao(Doc).FilhoLocal("Webxml").Texto(),
            "<NFSE><IDENTIFICACAO><INSCRICAO>4455</INSCRICAO><LOTE>9</LOTE><SEQUENCIA>15"
            "</SEQUENCIA><OBSERVACAO>Erro &amp; falha</OBSERVACAO></IDENTIFICACAO></NFSE>");

  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.NumeroLote = "9";
  Provedor().ConsultaLoteRps();
  Doc = TArvoreXml::Le(Recebidas().back().Corpo);
  EXPECT_EQ(Operacao(Doc).FilhoLocal("Operacao").Texto(), "3");
  EXPECT_EQ(Operacao(Doc).FilhoLocal("Webxml").Texto(),
            "<NFSE><IDENTIFICACAO><INSCRICAO>4455</INSCRICAO><LOTE>9</LOTE></IDENTIFICACAO>"
            "</NFSE>");

  TNFSeConsultaNFSeResponse& Consulta = C->WebService().ConsultaNFSe;
  Consulta.NumeroLote = "9";
  // For this provider the initial note number is what goes out as SEQUENCIA, beside the batch
  // number.
  Consulta.InfConsultaNFSe().NumeroIniNFSe = "501";
  Provedor().ConsultaNFSe();
  Doc = TArvoreXml::Le(Recebidas().back().Corpo);
  EXPECT_EQ(Operacao(Doc).FilhoLocal("Operacao").Texto(), "4");
  EXPECT_EQ(Operacao(Doc).FilhoLocal("Webxml").Texto(),
            "<NFSE><IDENTIFICACAO><INSCRICAO>4455</INSCRICAO><LOTE>9</LOTE><SEQUENCIA>501"
            "</SEQUENCIA></IDENTIFICACAO></NFSE>");
  for (const TRequisicaoRecebida& P : Recebidas()) EXPECT_EQ(P.Caminho, Caminho());

  // The checks before anything is sent.
  const size_t Antes = Recebidas().size();
  const struct {
    int32_t Rps;
    const char *Lote, *Motivo, *Erro;
  } Cancelamentos[] = {{0, "", "", "X102"}, {15, "", "m", "X111"}, {15, "9", "", "X110"}};
  for (const auto& Caso : Cancelamentos) {
    SCOPED_TRACE(Caso.Erro);
    Cancela.InfCancelamento().NumeroRps = Caso.Rps;
    Cancela.InfCancelamento().NumeroLote = Caso.Lote;
    Cancela.InfCancelamento().MotivoCancelamento = Caso.Motivo;
    Provedor().CancelaNFSe();
    ASSERT_EQ(Cancela.Erros.Count(), 1u);
    EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, Caso.Erro);
  }
  // The first element names the tuple type and the second is converted to it. The batch number is
  // checked before the note number, so with both missing only X111 is reported.
  for (const auto& [LoteConsulta, Numero, Erro] :
       {std::tuple{"", "", "X111"}, {"9", "", "X108"}}) {
    Consulta.NumeroLote = LoteConsulta;
    Consulta.InfConsultaNFSe().NumeroIniNFSe = Numero;
    Provedor().ConsultaNFSe();
    ASSERT_EQ(Consulta.Erros.Count(), 1u);
    EXPECT_EQ(Consulta.Erros.PegaItem(0).Codigo, Erro);
  }
  Lote.NumeroLote.clear();
  Provedor().ConsultaLoteRps();
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X111");
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(ProvedorAssessorPublico, RespostasLidas) {
  // The answers of the calls below, in turn.
  Respostas({"<NFSE><INCONSISTENCIA><ERRO> E1 </ERRO></INCONSISTENCIA><INCONSISTENCIA><ERRO>E2"
             "</ERRO></INCONSISTENCIA></NFSE>",
             "<NFSE><NOTA><COD>501</COD><SEQUENCIA>15</SEQUENCIA></NOTA><NOTA><COD>502</COD>"
             "</NOTA></NFSE>",
             "<OUTRO/>"});
  // Queued between the two groups to become the fourth answer: NFSE sits directly under the
  // response element, without Mensagem and without escaping. Moving this block would hand the
  // answers to the wrong calls.
  TRespostaFalsa R;
  R.MimeType = "text/xml; charset=utf-8";
  R.Corpo = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
            "<ANFSE.ExecuteResponse><NFSE><INCONSISTENCIA><ERRO>Nota paga</ERRO></INCONSISTENCIA>"
            "</NFSE></ANFSE.ExecuteResponse></s:Body></s:Envelope>";
  Falso->Responde("POST", Caminho(), "", R);
  // For the second and third cancellations: a reply whose root is not NFSE, then an empty NFSE.
  Respostas({"<OK/>", "<NFSE/>"});

  // Two inconsistencies of the batch.
  C->NotasFiscais().Clear();
  PreencheNotaAssessorPublico(C->NotasFiscais().AdicionaNota().NFSe);
  C->Emite("9", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& Emite = C->WebService().Emite;
  EXPECT_FALSE(Emite.Sucesso);
  EXPECT_EQ(Emite.Protocolo, "");
  ASSERT_EQ(Emite.Erros.Count(), 2u);
  // The service sends only a text, so the code stays empty; the spaces around E1 in the reply are
  // trimmed.
  EXPECT_EQ(Emite.Erros.PegaItem(0).Codigo, "");
  EXPECT_EQ(Emite.Erros.PegaItem(0).Descricao, "E1");
  EXPECT_EQ(Emite.Erros.PegaItem(1).Descricao, "E2");

  // The batch query loads its notes by their numbers; no NFSe: X203.
  C->NotasFiscais().Clear();
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.NumeroLote = "9";
  Provedor().ConsultaLoteRps();
  EXPECT_TRUE(Lote.Sucesso) << (Lote.Erros.Count() ? Lote.Erros.PegaItem(0).Descricao : "");
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "501");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "502");
  // Set again before the second query, which receives the reply with root OUTRO and so finds no
  // notes.
  Lote.NumeroLote = "9";
  Provedor().ConsultaLoteRps();
  EXPECT_FALSE(Lote.Sucesso);
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X203");

  // The cancellation: its NFSE under the root is read; none is no confirmation.
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  // Refills the whole request before calling, so that no cancellation depends on what the one
  // before left in the shared response object.
  const auto Cancelar = [&] {
    Cancela.InfCancelamento().NumeroRps = 15;
    Cancela.InfCancelamento().NumeroLote = "9";
    Cancela.InfCancelamento().MotivoCancelamento = "m";
    Provedor().CancelaNFSe();
  };
  Cancelar();
  EXPECT_FALSE(Cancela.Sucesso);
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Descricao, "Nota paga");
  Cancelar();
  EXPECT_FALSE(Cancela.Sucesso);
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X209");
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Descricao, "Retorno do Cancelamento não encontrado.");
  // An NFSE without inconsistencies is enough to confirm the cancellation, even though it carries
  // nothing else.
  Cancelar();
  EXPECT_TRUE(Cancela.Sucesso);
}

TEST_F(ProvedorAssessorPublico, HomologacaoSemEndereco) {
  // Drops the homologation key and rebuilds the city in homologation, leaving that environment
  // with no address. The provider must then report the missing address instead of falling back to
  // the production one.
  ChavesEnderecos = {"ProRecepcionar"};
  Municipio("AssessorPublico", "1.00", true);
  const std::string Texto = "Erro de Conexão: Não informado a URL de Homologação, favor entrar em "
                            "contato com a Prefeitura ou Provedor.";
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.NumeroLote = "9";
  Provedor().ConsultaLoteRps();
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X999");
  EXPECT_EQ(Lote.Erros.PegaItem(0).Descricao, Texto);
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroRps = 15;
  Cancela.InfCancelamento().NumeroLote = "9";
  Cancela.InfCancelamento().MotivoCancelamento = "m";
  Provedor().CancelaNFSe();
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Descricao, Texto);
  // Both operations ended with an error of their own and nothing was sent, not even to the
  // production address that is configured.
  EXPECT_TRUE(Recebidas().empty());
}

TEST_F(ProvedorAssessorPublico, EnderecoSemHttpsRecusado) {
  // Changes the provider's own configuration after the city was loaded, replacing the production
  // address of the batch query with a plain http one. Port and path stay those of the fake
  // service, so the scheme is the only reason for the request not to arrive.
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Producao.Endereco(TOperacaoNFSe::opConsultarLote) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho();
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.NumeroLote = "9";
  // The refusal may come as an exception or as a failed response; the test accepts either and
  // judges by the result: no success and no request received.
  try {
    Provedor().ConsultaLoteRps();
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(Lote.Sucesso);
  EXPECT_TRUE(Recebidas().empty());
}

TEST(RegistroAssessorPublico, PerfilPassaNaConferencia) {
  // Declared before the component, which receives its address and so must be destroyed first.
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proAssessorPublico,
                    FabricaDe<TVEZuNFSeProviderAssessorPublico>(&PerfilAssessorPublico()));
  TVEZuNFSeX C(&Registro);
  // The check returns a list of problems, so an empty list means the profile passed, and comparing
  // with one prints the problems found when it did not.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteAssessorPublico
}  // namespace
