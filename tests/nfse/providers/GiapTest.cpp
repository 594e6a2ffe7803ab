/*
 * Tests the Giap provider, and Intertec beside it, which send plain XML without a SOAP envelope
 * and identify the issuer through HTTP headers. The fixture sets the key and registration, turns
 * saving on, queues raw replies and emits any number of notes numbered from 12. Replies must
 * therefore name RPS 12, 13 and so on to find their notes. Besides the request bodies and parsed
 * replies, the tests check that the key reaches neither the saved files nor the log.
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
#include "nfse/providers/Giap/Giap.h"
#include "platform/base/DataHora.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteGiap {

// Sent in the request headers and searched for in files and log, so it must be a string that turns
// up in no note or reply of these tests.
constexpr const char* Chave = "chave-giap-77";

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

void PreencheNotaGiap(TNFSe& N) {
  N.IdentificacaoRps.Numero = "12";
  N.IdentificacaoRps.Serie = "A";
  // The RPS date is filled here and DataEmissao is not; the reader puts the document's date in
  // DataEmissao and in Competencia.
  N.DataEmissaoRps = EncodeDate(2024, 3, 15);
  TDadosPrestador& P = N.Prestador;
  P.IdentificacaoPrestador.InscricaoMunicipal = "12.345-6";
  P.Endereco.Bairro = "Centro";
  P.Endereco.CEP = "80010000";
  P.Endereco.xMunicipio = "Curitiba";
  P.Endereco.Complemento = "Sala 1";
  P.Endereco.Endereco = "Rua XV";
  P.Endereco.Numero = "100";
  P.Endereco.xPais = "Brasil";
  P.Endereco.UF = "PR";
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.CpfCnpj = "98.765.432/0001-98";
  T.IdentificacaoTomador.InscricaoEstadual = "123.456";
  T.RazaoSocial = "Cliente Ltda";
  T.Endereco.Bairro = "Batel";
  T.Endereco.CEP = "80420000";
  T.Endereco.xMunicipio = "Curitiba";
  T.Endereco.Endereco = "Av Sete";
  T.Endereco.Numero = "7";
  T.Endereco.xPais = "Brasil";
  T.Endereco.UF = "PR";
  T.Contato.Email = "a@b.br";
  // The semicolon marks a line break: the writer turns it into two backslashes and the reader
  // turns those into CR LF.
  N.OutrasInformacoes = "Obs um;dois";
  N.Servico.ItemListaServico = "01.05";
  N.Servico.CodigoCnae = "6201-5/01";
  N.Servico.Discriminacao = "Consultoria";
  TValores& V = N.Servico.Valores;
  V.IssRetido = TnfseSituacaoTributaria::stNormal;
  V.ValorServicos = 100;
  V.Aliquota = 5;
  V.ValorPis = 0.65;
  V.ValorCofins = 3;
  V.ValorIr = 1.5;
  V.ValorCsll = 1;
}

class ProvedorGiap : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSChaveAutoriz = Chave;
    // Kept with its punctuation because the two uses differ: the Authorization header takes it as
    // it is, while the query's body carries 123456.
    E.InscMun = "12.345-6";
    // Without saving there would be no files for Gravados to return, and the tests that look into
    // them would have nothing to examine.
    C->Configuracoes().Geral().Salvar = true;
    Municipio("Giap", "1.00");
  }

  std::string Caminho(const char* Servico) const {
    return "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/" + Servico;
  }
  // The body goes out as given, with no envelope added, so a case can also answer with text that
  // is not XML. The path uses the city code in force, so Municipio has to run first.
  void Resposta(const char* Servico, const std::string& Corpo,
                const std::string& MimeType = "application/xml") {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = MimeType;
    Falso->Responde("POST", Caminho(Servico), "", R);
  }
  // The note's document read into a fresh note.
  TNFSe Le(const std::string& Texto) {
    TNFSe N;
    std::string Lido;
    TTipoXmlNFSe Tipo;
    EXPECT_TRUE(Provedor().LeXmlNota(Texto, N, Lido, Tipo));
    return N;
  }
  std::vector<std::string> Gravados() const {
    return TextosGravados(FPasta);
  }
  // Call it after the requests, since it looks at what has been saved and logged up to then.
  void SemSegredo() {
    for (const std::string& Texto : Gravados())
      EXPECT_EQ(Texto.find(Chave), std::string::npos) << Texto;
    for (const std::string& Linha : Log) EXPECT_EQ(Linha.find(Chave), std::string::npos) << Linha;
  }
  // Empties the list first, so a test can emit repeatedly. Emite(2) queues RPS 12 and 13, alike in
  // all but the number.
  void Emite(size_t Notas) {
    C->NotasFiscais().Clear();
    for (size_t I = 0; I < Notas; ++I) {
      TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
      PreencheNotaGiap(N);
      N.IdentificacaoRps.Numero = std::to_string(12 + I);
    }
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  }
};

TEST_F(ProvedorGiap, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaGiap(N);
  EXPECT_EQ(Rps(N), LeFixture("Giap/rps.xml"));
  // Writing also sets the note's identifier, the number followed by the series: "12" and "A" give
  // "12A".
  EXPECT_EQ(N.InfID.ID, "12A");
}

TEST_F(ProvedorGiap, VariantesDoEscritor) {
  const auto Tem = [](const std::string& Xml, const std::string& Trecho) {
    return Xml.find(Trecho) != std::string::npos;
  };
  // Each case changes one thing in the standard note. Eleven digits make the taker type F;
  // fourteen digits, or no document, make it J. The service item 01.05 is written as the number
  // 105, and an RPS number that is not numeric, such as 12B, becomes 0. A CNAE of zeros is left
  // out just like an empty one. Substituted ISS leaves issRetido empty rather than 0 or 1.
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    std::vector<std::string> Contem, NaoContem;
  } Casos[] = {
      {"cpf", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "123.456.789-09"; },
       {"<documento>12345678909</documento>", "<tipoDoc>F</tipoDoc>"}, {}},
      {"cnpj", [](TNFSe&) {}, {"<tipoDoc>J</tipoDoc>"}, {}},
      {"sem documento", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj.clear(); },
       {"<documento/>", "<tipoDoc>J</tipoDoc>"}, {}},
      {"item", [](TNFSe&) {}, {"<codigo>105</codigo>"}, {}},
      {"sem cnae", [](TNFSe& N) { N.Servico.CodigoCnae.clear(); }, {}, {"<cnae>"}},
      {"cnae de zeros", [](TNFSe& N) { N.Servico.CodigoCnae = "0000-0/00"; }, {}, {"<cnae>"}},
      {"obs", [](TNFSe& N) { N.OutrasInformacoes = "a;b"; }, {"<obs>a\\\\b</obs>"}, {}},
      {"retido", [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao; },
       {"<issRetido>1</issRetido>"}, {}},
      {"substituicao",
       [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stSubstituicao; },
       {"<issRetido/>"}, {}},
      {"nota emitida",
       [](TNFSe& N) {
         // A note that already has a number carries it in the RPS text with its leading zeros,
         // next to the verification code. The link stays out because the note has none.
         N.Numero = "0077";
         N.CodigoVerificacao = "CV1";
       },
       {"<numeroNota>0077</numeroNota><codigoVerificacao>CV1</codigoVerificacao>"}, {"<link>"}},
      {"rps nao numerico", [](TNFSe& N) { N.IdentificacaoRps.Numero = "12B"; },
       {"<numeroRps>0</numeroRps>"}, {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSe N;
    PreencheNotaGiap(N);
    // Applied after the standard values, which would otherwise overwrite the change.
    Caso.Ajusta(N);
    const std::string Xml = Rps(N);
    for (const std::string& T : Caso.Contem) EXPECT_TRUE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.NaoContem) EXPECT_FALSE(Tem(Xml, T)) << Xml;
  }

  // A long e-mail is written whole with an alert.
  TNFSe N;
  PreencheNotaGiap(N);
  N.Tomador.Contato.Email = "abcdefghij@teste.br1";
  std::string Xml, Alertas;
  Provedor().GeraXmlRps(N, Xml, Alertas);
  EXPECT_NE(Xml.find("<email>abcdefghij@teste.br1</email>"), std::string::npos);
  EXPECT_NE(Alertas.find("email"), std::string::npos) << Alertas;
  EXPECT_NE(Alertas.find("Tamanho maior que o máximo permitido"), std::string::npos) << Alertas;

  const struct {
    const char *Numero, *Serie, *Id;
  } Ids[] = {{"12", "A", "12A"}, {"0012", "", "0012"}};
  for (const auto& Id : Ids) {
    TNFSe M;
    PreencheNotaGiap(M);
    // Leading zeros stay in the identifier, and an empty series adds nothing: "0012" remains
    // "0012".
    M.IdentificacaoRps.Numero = Id.Numero;
    M.IdentificacaoRps.Serie = Id.Serie;
    // Called for its effect on the note, not for the text: the writer is what fills InfID.
    Rps(M);
    EXPECT_EQ(M.InfID.ID, Id.Id);
  }
}

TEST_F(ProvedorGiap, LeituraDosDocumentos) {
  TNFSe Escrita;
  PreencheNotaGiap(Escrita);
  Escrita.OutrasInformacoes = "a;b";
  Escrita.Servico.Discriminacao = "linha;outra";
  Escrita.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  Escrita.Servico.Valores.ValorDeducoes = 10;
  Escrita.Servico.Valores.DescontoIncondicionado = 5;
  // Writes and reads the note, so the checks below show both what survives and what changes on the
  // way.
  const TNFSe N = Le(Rps(Escrita));
  EXPECT_EQ(N.OutrasInformacoes, "a\r\nb");
  EXPECT_EQ(N.Servico.Discriminacao, "linha\r\noutra");
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 15));
  EXPECT_EQ(N.Competencia, N.DataEmissao);
  EXPECT_EQ(N.IdentificacaoRps.Numero, "12");
  // The series does not come back: "A" was filled in, and the note read has none.
  EXPECT_EQ(N.IdentificacaoRps.Serie, "");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12.345-6");
  EXPECT_EQ(N.Prestador.Endereco.Endereco, "Rua XV");
  EXPECT_EQ(N.Prestador.Endereco.Complemento, "Sala 1");
  EXPECT_EQ(N.Prestador.Endereco.xPais, "Brasil");
  EXPECT_EQ(N.Tomador.RazaoSocial, "Cliente Ltda");
  // The taker's document and state registration come back as digits only, while the provider's
  // registration above keeps its dots and dash.
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "98765432000198");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.InscricaoEstadual, "123456");
  EXPECT_EQ(N.Tomador.Endereco.CodigoMunicipio, "0");
  EXPECT_EQ(N.Tomador.Endereco.CEP, "80420000");
  EXPECT_EQ(N.Tomador.Contato.Email, "a@b.br");
  EXPECT_EQ(N.Servico.CodigoCnae, "6201501");
  // The leading zero of 01.05 was dropped on writing and cannot be restored on reading.
  EXPECT_EQ(N.Servico.ItemListaServico, "105");
  const TValores& V = N.Servico.Valores;
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(V.Aliquota, 5);
  EXPECT_DOUBLE_EQ(V.ValorServicos, 100);
  EXPECT_DOUBLE_EQ(V.ValorPis, 0.65);
  EXPECT_DOUBLE_EQ(V.ValorCofins, 3);
  EXPECT_DOUBLE_EQ(V.ValorIr, 1.5);
  EXPECT_DOUBLE_EQ(V.ValorCsll, 1);
  // The sum of the four taxes: 0.65 + 3 + 1.5 + 1 = 6.15.
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 6.15);
  // The ISS is 5% of the full 100; on the reduced base of 85 it would be 4.25. That base fits 100
  // less the deduction of 10 and the discount of 5. The net value of 85 does not have the 6.15 of
  // federal retentions taken off.
  EXPECT_DOUBLE_EQ(V.ValorIss, 5);
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 85);
  EXPECT_DOUBLE_EQ(V.BaseCalculo, 85);
  EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 95);

  // The rate of detalheServico stands without an item; an item without one is 0.
  const TNFSe SemItem = Le(
      "<notaFiscal><detalheServico><Aliquota>2.5</Aliquota></detalheServico></notaFiscal>");
  EXPECT_DOUBLE_EQ(SemItem.Servico.Valores.Aliquota, 2.5);
  const TNFSe ItemSemAliquota =
      Le("<notaFiscal><detalheServico><Aliquota>2.5</Aliquota><item><valor>10.00</valor></item>"
         "</detalheServico></notaFiscal>");
  EXPECT_DOUBLE_EQ(ItemSemAliquota.Servico.Valores.Aliquota, 0);
  EXPECT_DOUBLE_EQ(ItemSemAliquota.Servico.Valores.ValorServicos, 10);

  TNFSe Vazia;
  std::string Lido;
  TTipoXmlNFSe Tipo;
  // An empty text is an exception, not a false result, so Le cannot be used here. ADD_FAILURE is
  // reached only when nothing was thrown.
  try {
    Provedor().LeXmlNota("", Vazia, Lido, Tipo);
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Arquivo xml não carregado.");
  }
}

TEST_F(ProvedorGiap, PedidosEnviados) {
  // The reply brings no note, which makes the emission fail; this test looks only at what was
  // sent.
  Resposta("Recepcionar", "<nfeResposta/>");
  Emite(2);
  ASSERT_EQ(Recebidas().size(), 1u);
  TRequisicaoRecebida Pedido = Recebidas().back();
  TNFSe Um, Dois;
  PreencheNotaGiap(Um);
  PreencheNotaGiap(Dois);
  Dois.IdentificacaoRps.Numero = "13";
  // Both notes go in one request, their RPS texts joined inside nfe with nothing between them. The
  // writer builds the expected text too, so this checks the wrapping and the order, not the RPS
  // itself.
  EXPECT_EQ(Pedido.Corpo, "<nfe>" + Rps(Um) + Rps(Dois) + "</nfe>");
  EXPECT_EQ(Pedido.MimeType, "application/xml");
  EXPECT_EQ(Pedido.Metodo, "POST");
  // The registration and the key are joined by a dash: 12.345-6-chave-giap-77. The key alone goes
  // in the other header.
  EXPECT_EQ(Pedido.Cabecalho("Authorization"), std::string("12.345-6-") + Chave);
  EXPECT_EQ(Pedido.Cabecalho("postman-token"), Chave);
  EXPECT_EQ(Pedido.CertificadoCliente, "");

  Resposta("ConsultarNFSeRps", "<consultaResposta/>");
  TNFSeConsultaNFSeporRpsResponse& Consulta = C->WebService().ConsultaNFSeporRps;
  // The code escaped as every value of a request, its apostrophe too.
  Consulta.CodigoVerificacao = "AB&'1";
  Provedor().ConsultaNFSeporRps();
  Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Corpo,
            "<consulta><inscricaoMunicipal>123456</inscricaoMunicipal><codigoVerificacao>"
            "AB&amp;&#39;1</codigoVerificacao></consulta>");
  EXPECT_EQ(Pedido.Cabecalho("postman-token"), Chave);

  // The notaFiscal element, even empty, is what makes the cancellation succeed;
  // RespostasDaConsultaEDoCancelamento shows the failure without it.
  Resposta("CancelarNFSe", "<cancelaResposta><notaFiscal/></cancelaResposta>");
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().CodigoCancelamento = "2";
  Cancela.InfCancelamento().NumeroNFSe = "42";
  Provedor().CancelaNFSe();
  Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Corpo,
            "<nfe><cancelaNota><codigoMotivo>2</codigoMotivo><numeroNota>42</numeroNota>"
            "</cancelaNota></nfe>");
  EXPECT_TRUE(Cancela.Sucesso);
  SemSegredo();

  // The checks send nothing.
  const size_t Enviados = Recebidas().size();
  Consulta.CodigoVerificacao.clear();
  Provedor().ConsultaNFSeporRps();
  ASSERT_EQ(Consulta.Erros.Count(), 1u);
  EXPECT_EQ(Consulta.Erros.PegaItem(0).Codigo, "X117");
  EXPECT_EQ(Consulta.Erros.PegaItem(0).Descricao, "Código de Verificação/Validação não informado.");
  // With both fields empty only X109, for the code, is reported. X108, for the number, appears
  // once the code is filled, so the checks stop at the first missing field.
  Cancela.InfCancelamento().CodigoCancelamento.clear();
  Cancela.InfCancelamento().NumeroNFSe.clear();
  Provedor().CancelaNFSe();
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X109");
  Cancela.InfCancelamento().CodigoCancelamento = "2";
  Provedor().CancelaNFSe();
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X108");
  EXPECT_EQ(Recebidas().size(), Enviados);
}

TEST_F(ProvedorGiap, IntertecEnviaOMesmoQueGiap) {
  // Municipio comes before Resposta because the reply's path is built from the configured city
  // code. Method, type, both headers and body are joined into one string, so a single comparison
  // covers them all.
  const auto Envia = [&](const char* Provedor) {
    Municipio(Provedor, "1.00");
    Resposta("Recepcionar", "<nfeResposta/>");
    Emite(1);
    const TRequisicaoRecebida R = Recebidas().back();
    std::string Texto = R.Metodo + "\n" + R.MimeType + "\n" + R.Cabecalho("Authorization") + "\n" +
                        R.Cabecalho("postman-token") + "\n" + R.Corpo;
    return Texto;
  };
  const std::string Giap = Envia("Giap");
  EXPECT_EQ(Envia("Intertec"), Giap);
}

TEST_F(ProvedorGiap, RespostasDaEmissao) {
  // An answer that is not XML becomes one error with no code and the whole text as its
  // description. Status 200 succeeds even with a messages element present, while status 400 turns
  // each messages element into an error. A reply without notaFiscal gives X203.
  const struct {
    const char* Nome;
    std::string Corpo;
    bool Sucesso;
    std::vector<std::pair<std::string, std::string>> Erros;
  } Casos[] = {
      {"texto", "Erro: R&D > 5", false, {{"", "Erro: R&D > 5"}}},
      {"status 200",
       "<nfeReposta><notaFiscal><statusEmissao>200</statusEmissao><messages code=\"1\" "
       "message=\"x\"/><numeroRps>12</numeroRps><numeroNota>5</numeroNota></notaFiscal>"
       "</nfeReposta>",
       true, {}},
      {"status 400",
       "<nfeReposta><notaFiscal><statusEmissao>400</statusEmissao><messages code=\"E1\" "
       "message=\"Falhou\"/><messages code=\"E2\" message=\"De novo\"/></notaFiscal></nfeReposta>",
       false, {{"E1", "Falhou"}, {"E2", "De novo"}}},
      {"sem nota", "<nfeReposta><outra/></nfeReposta>", false,
       {{"X203", "Não foi retornado nenhuma NFSe."}}},
  };
  // All replies are queued first and handed out in the same order, one to each emission of the
  // loop below, so the two loops must run over the same table.
  for (const auto& Caso : Casos) Resposta("Recepcionar", Caso.Corpo);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Emite(1);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    // Fatal, so that the loop below does not index errors that are not there.
    ASSERT_EQ(R.Erros.Count(), Caso.Erros.size());
    for (size_t I = 0; I < Caso.Erros.size(); ++I) {
      EXPECT_EQ(R.Erros.PegaItem(I).Codigo, Caso.Erros[I].first);
      EXPECT_EQ(R.Erros.PegaItem(I).Descricao, Caso.Erros[I].second);
    }
  }
}

TEST_F(ProvedorGiap, EmissaoDeDuasNotas) {
  Resposta("Recepcionar",
           "<?xml version=\"1.0\"?>\n<nfeReposta>\n  <notaFiscal><numeroNota>70</numeroNota>"
           "<codigoVerificacao>CV70</codigoVerificacao><statusEmissao>200</statusEmissao>"
           "<link>https://n.br/?a=1&amp;b=2</link><numeroRps>12</numeroRps></notaFiscal>\n"
           "  <notaFiscal><numeroNota>71</numeroNota><codigoVerificacao>CV71</codigoVerificacao>"
           "<statusEmissao>200</statusEmissao><link>https://n.br/?a=3&amp;b=4</link>"
           "<numeroRps>13</numeroRps></notaFiscal></nfeReposta>");
  Emite(2);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
  // With several notes in the reply, the response's own fields hold the last one, 71. Resumos
  // keeps one entry for each note, and is where 70 can still be found.
  EXPECT_EQ(R.NumeroNota, "71");
  EXPECT_EQ(R.CodigoVerificacao, "CV71");
  EXPECT_EQ(R.Link, "https://n.br/?a=3&b=4");
  EXPECT_EQ(R.NumeroRps, "13");
  EXPECT_EQ(R.Situacao, "200");
  ASSERT_EQ(R.Resumos.Count(), 2u);
  EXPECT_EQ(R.Resumos.PegaItem(0).NumeroNota, "70");
  EXPECT_EQ(R.Resumos.PegaItem(0).Link, "https://n.br/?a=1&b=2");
  EXPECT_EQ(R.Resumos.PegaItem(1).NumeroRps, "13");
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  // The notes are matched to the list by RPS number: 12 gets note 70 and 13 gets 71. Each also
  // keeps the XML of its own notaFiscal.
  for (size_t I = 0; I < 2; ++I) {
    const TNotaFiscal& Nota = C->NotasFiscais().PegaItem(I);
    EXPECT_EQ(Nota.NFSe.Numero, I == 0 ? "70" : "71");
    EXPECT_EQ(Nota.NFSe.CodigoVerificacao, I == 0 ? "CV70" : "CV71");
    EXPECT_EQ(Nota.NFSe.IdentificacaoRps.Numero, I == 0 ? "12" : "13");
    EXPECT_NE(Nota.XmlNFSe().find(I == 0 ? "<numeroNota>70</numeroNota>" : "<numeroNota>71</numeroNota>"),
              std::string::npos)
        << Nota.XmlNFSe();
  }
  // Looks for note 71 saved by itself. The whole reply holds the same number, so a text that
  // includes the nfeReposta wrapper does not count.
  bool Salva = false;
  for (const std::string& Texto : Gravados())
    Salva = Salva || (Texto.find("<numeroNota>71</numeroNota>") != std::string::npos &&
                      Texto.find("<nfeReposta>") == std::string::npos);
  EXPECT_TRUE(Salva);
  SemSegredo();
}

TEST_F(ProvedorGiap, RespostasDaConsultaEDoCancelamento) {
  const struct {
    const char* Existe;
    const char* Descricao;
    TDateTime DataCanc;
    const char* Situacao;
  } Casos[] = {{"Sim", "Nota Autorizada", 0, ""},
               {"Cancelada", "Nota Cancelada", EncodeDate(2024, 3, 20), "Nota Cancelada"},
               {"Nao", "Nota não Encontrada", 0, ""}};
  // Every reply carries a cancellation date, but it must be taken only when notaExiste says
  // "Cancelada". For "Sim" and "Nao" the date stays 0 and Situacao stays empty.
  for (const auto& Caso : Casos)
    Resposta("ConsultarNFSeRps",
             std::string("<consultaResposta><codigoVerificacao>CV9</codigoVerificacao><notaExiste>") +
                 Caso.Existe +
                 "</notaExiste><dataCancelamento>20/03/2024</dataCancelamento><numeroNota>9"
                 "</numeroNota><wsLink>https://n.br/9</wsLink></consultaResposta>");
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Existe);
    R.CodigoVerificacao = "CV9";
    Provedor().ConsultaNFSeporRps();
    // The query succeeds even when the note does not exist; the caller has to read DescSituacao to
    // tell the outcomes apart.
    EXPECT_TRUE(R.Sucesso);
    EXPECT_EQ(R.DescSituacao, Caso.Descricao);
    EXPECT_EQ(R.Cancelamento().DataHora, Caso.DataCanc);
    EXPECT_EQ(R.Situacao, Caso.Situacao);
    EXPECT_EQ(R.NumeroNota, "9");
    EXPECT_EQ(R.Link, "https://n.br/9");
  }

  Resposta("CancelarNFSe", "<cancelaResposta><NumeroLote>8</NumeroLote></cancelaResposta>");
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().CodigoCancelamento = "2";
  Cancela.InfCancelamento().NumeroNFSe = "42";
  Provedor().CancelaNFSe();
  EXPECT_EQ(Cancela.NumeroLote, "8");
  // The batch number is read, but without a notaFiscal in the reply the cancellation is not taken
  // as done.
  EXPECT_FALSE(Cancela.Sucesso);
  ASSERT_EQ(Cancela.Erros.Count(), 1u);
  EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, "X203");
}

TEST_F(ProvedorGiap, EnderecoSemHttpsRecusado) {
  // A reference to the provider's own configuration, so the assignment below replaces the address
  // the next query will use. It points at the same fake server and path, with only the scheme
  // changed to http.
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Producao.Endereco(TOperacaoNFSe::opConsultarNFSeRps) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho("ConsultarNFSeRps");
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.CodigoVerificacao = "CV9";
  // The refusal may come as an exception or as an error in the response; either is accepted. What
  // counts is that the query did not succeed and that the server received nothing.
  try {
    Provedor().ConsultaNFSeporRps();
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(R.Sucesso);
  EXPECT_EQ(Recebidas().size(), 0u);
}

TEST(RegistroGiap, PerfisPassamNaConferencia) {
  TRegistroProvedores Registro;
  // Both provider classes are registered with the same profile, PerfilGiap.
  Registro.Registra(TnfseProvedor::proGiap, FabricaDe<TVEZuNFSeProviderGiap>(&PerfilGiap()));
  Registro.Registra(TnfseProvedor::proIntertec,
                    FabricaDe<TVEZuNFSeProviderIntertec>(&PerfilGiap()));
  TVEZuNFSeX C(&Registro);
  // Compared with an empty list rather than tested for emptiness, so a failure prints the messages
  // of the check.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteGiap
}  // namespace
