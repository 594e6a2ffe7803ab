/*
 * Checks the note object on its own: its defaults, what a reset clears and what it keeps, the
 * replacement of an owned list, and the expansion of link templates. Preenche fills a note for the
 * reset test, which then compares lists and fields against tables. The link test runs many
 * templates over one note, so a value that the parameters leave out has to come from the note.
 */
#include "nfse/core/NFSe.h"

#include <clocale>

#include <gtest/gtest.h>

using namespace NFSe;

namespace {

TEST(NFSe, NovaNotaTemOsPadroes) {
  TNFSe Nota;
  EXPECT_EQ(Nota.NaturezaOperacao, TnfseNaturezaOperacao::no1);
  EXPECT_EQ(Nota.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(Nota.OptanteMEISimei, TnfseSimNao::snNao);
  EXPECT_EQ(Nota.IncentivadorCultural, TnfseSimNao::snNao);
  EXPECT_EQ(Nota.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
  EXPECT_EQ(Nota.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stNormal);
  EXPECT_EQ(Nota.OptanteSN, TOptanteSN::osnNaoOptante);
  // AdicionaItem returns the new item and grows the list, so these two checks are what leaves two
  // items for the count below.
  EXPECT_EQ(Nota.Servico.ItemServico.AdicionaItem().Unidade, "UN");
  EXPECT_EQ(Nota.Servico.ItemServico.AdicionaItem().Unidade, "UN");
  EXPECT_EQ(Nota.Servico.ItemServico.Count(), 2u);
  // With two items the valid indexes are 0 and 1; index 2 throws instead of reading past the end.
  EXPECT_THROW(Nota.Servico.ItemServico.PegaItem(2), std::out_of_range);
}

// Puts a value in the fields that the reset test looks at and one item in each list it counts. A
// field added to that test needs a value here too, or a check for emptiness would pass on a note
// that was never filled.
void Preenche(TNFSe& Nota) {
  Nota.IdentificacaoRps = {"17", "A1", TTipoRps::trCupom};
  Nota.RpsSubstituido = {"16", "A1", TTipoRps::trNFConjugada};
  Nota.Prestador.RazaoSocial = "Oficina Azul";
  Nota.Prestador.IdentificacaoPrestador.CpfCnpj = "12345678000195";
  Nota.Tomador.RazaoSocial = "Cliente Verde";
  Nota.Producao = TnfseSimNao::snSim;
  Nota.ChaveAcesso = "3550308212345678000195000000000000017";
  Nota.Link = "https://nota.test/17";
  Nota.Numero = "17";
  Nota.CodigoVerificacao = "AB12";
  Nota.NaturezaOperacao = TnfseNaturezaOperacao::no2;
  Nota.EmpreitadaGlobal = TEmpreitadaGlobal::EgConstrucaoCivil;
  Nota.NfseCancelamento.DataHora = 45000.5;
  Nota.NfseCancelamento.Pedido.CodigoCancelamento = "2";
  Nota.Servico.ItemServico.AdicionaItem().Descricao = "Revisão";
  Nota.Servico.Deducao.AdicionaItem();
  Nota.CondicaoPagamento.Parcelas.AdicionaItem();
  Nota.Quartos().AdicionaItem();
  Nota.email().AdicionaItem().emailCC = "a@b.test";
  Nota.Despesa().AdicionaItem();
  Nota.Genericos().AdicionaItem();
}

// Limpa is not a full reset: the parties' names, the access key, the link, Producao and the RPS
// number and series survive, so code that reuses a note must overwrite them itself.
TEST(NFSe, LimpaEsvaziaAsListasEGuardaOQueANotaReaproveita) {
  TNFSe Nota;
  Preenche(Nota);
  Nota.Limpa();
  const struct {
    const char* Lista;
    size_t Itens;
  } Listas[] = {
      {"ItemServico", Nota.Servico.ItemServico.Count()},
      {"Deducao", Nota.Servico.Deducao.Count()},
      {"Parcelas", Nota.CondicaoPagamento.Parcelas.Count()},
      {"Quartos", Nota.Quartos().Count()},
      {"email", Nota.email().Count()},
      {"Despesa", Nota.Despesa().Count()},
      {"Genericos", Nota.Genericos().Count()},
  };
  for (const auto& L : Listas) {
    SCOPED_TRACE(L.Lista);
    EXPECT_EQ(L.Itens, 0u);
  }
  const struct {
    const char* Campo;
    std::string Valor, Esperado;
  } Textos[] = {
      {"Prestador.RazaoSocial", Nota.Prestador.RazaoSocial, "Oficina Azul"},
      {"Tomador.RazaoSocial", Nota.Tomador.RazaoSocial, "Cliente Verde"},
      {"ChaveAcesso", Nota.ChaveAcesso, "3550308212345678000195000000000000017"},
      {"Link", Nota.Link, "https://nota.test/17"},
      {"IdentificacaoRps.Numero", Nota.IdentificacaoRps.Numero, "17"},
      {"IdentificacaoRps.Serie", Nota.IdentificacaoRps.Serie, "A1"},
      {"RpsSubstituido.Numero", Nota.RpsSubstituido.Numero, ""},
      {"RpsSubstituido.Serie", Nota.RpsSubstituido.Serie, ""},
      {"Numero", Nota.Numero, ""},
      {"CodigoVerificacao", Nota.CodigoVerificacao, ""},
      {"NfseCancelamento.Pedido.CodigoCancelamento",
       Nota.NfseCancelamento.Pedido.CodigoCancelamento, "2"},
  };
  for (const auto& T : Textos) {
    SCOPED_TRACE(T.Campo);
    EXPECT_EQ(T.Valor, T.Esperado);
  }
  EXPECT_EQ(Nota.Producao, TnfseSimNao::snSim);
  // The note's own RPS keeps its number and series, yet its type goes from trCupom back to trRPS;
  // the replaced RPS loses all three.
  EXPECT_EQ(Nota.IdentificacaoRps.Tipo, TTipoRps::trRPS);
  EXPECT_EQ(Nota.RpsSubstituido.Tipo, TTipoRps::trRPS);
  EXPECT_EQ(Nota.NaturezaOperacao, TnfseNaturezaOperacao::no1);
  EXPECT_EQ(Nota.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
  // The cancellation is cleared in part: the date goes to 0 while the request's code 2 stays.
  EXPECT_EQ(Nota.NfseCancelamento.DataHora, 0);
}

TEST(NFSe, ListaAtribuidaTomaOLugarDaAnterior) {
  TNFSe Nota;
  auto Nova = std::make_unique<TemailCollection>();
  Nova->AdicionaItem().emailCC = "novo@b.test";
  // Ownership of the list passes to the note, so Nova must not be used after this call.
  Nota.Atribuiemail(std::move(Nova));
  ASSERT_EQ(Nota.email().Count(), 1u);
  EXPECT_EQ(Nota.email().PegaItem(0).emailCC, "novo@b.test");
}

TEST(NFSe, MontaLinkExpandeOModelo) {
  // The system's number text does not follow the process locale.
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  TNFSe Nota;
  Nota.DataEmissao = EncodeDate(2024, 5, 2) + EncodeTime(10, 11, 12, 0);
  Nota.CodigoVerificacao = "AB-12.3c";
  Nota.Numero = "123";
  Nota.Servico.Valores.ValorLiquidoNfse = 94.5;
  Nota.Prestador.IdentificacaoPrestador.CpfCnpj = "12345678000195";
  Nota.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "998877";
  // The form of a placeholder matters: %DataEmissao:% falls back to day/month/year, while
  // %DataEmissao% without the colon stays in the link as it is. An 11-digit document gets the CPF
  // mask even under %CnpjComMascara%, and Ambiente 1 selects HomLinkURL. ValorServico given as a
  // parameter goes in as text, 1.00, whereas the note's 94.5 is written 94,5.
  const struct {
    const char* Nome;
    TLinkNFSeParam Param;
    std::string Esperado;
  } Casos[] = {
      {"so alfanumericos", {.ProLinkURL = "c=%CodVerifSoAlfanum%"}, "c=AB123c"},
      {"codigo como esta", {.ProLinkURL = "c=%CodVerif%"}, "c=AB-12.3c"},
      {"data sem formato", {.ProLinkURL = "d=%DataEmissao:%"}, "d=02/05/2024"},
      {"data com formato", {.ProLinkURL = "d=%DataEmissao:yyyymmdd%&e=%DataEmissao:yyyymmdd%"},
       "d=20240502&e=20240502"},
      {"sem data", {.ProLinkURL = "d=%DataEmissao%&n=%NumeroNFSe%"}, "d=%DataEmissao%&n=123"},
      {"cnpj com mascara", {.ProLinkURL = "%CnpjComMascara%"}, "12.345.678/0001-95"},
      {"cpf com mascara", {.ProLinkURL = "%CnpjComMascara%", .Cnpj = "12345678909"},
       "123.456.789-09"},
      {"municipio", {.ProLinkURL = "%xMunicipio%", .xMunicipio = "Belo Horizonte"},
       "belohorizonte"},
      {"homologacao", {.Ambiente = 1, .ProLinkURL = "pro", .HomLinkURL = "hom/%NumeroNFSe%"},
       "hom/123"},
      {"valor da nota", {.ProLinkURL = "v=%ValorServico%"}, "v=94,5"},
      {"parametros vencem",
       {.ProLinkURL = "%NumeroNFSe%/%CodVerif%/%ValorServico%/%Cnpj%/%InscMunic%",
        .NumNFSe = "9",
        .CodVerif = "X",
        .ValorServico = "1.00",
        .Cnpj = "11222333000181",
        .InscMun = "55"},
       "9/X/1.00/11222333000181/55"},
      {"da nota", {.ProLinkURL = "%Cnpj%/%InscMunic%/%ChaveAcesso%"}, "12345678000195/998877/"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    EXPECT_EQ(Nota.MontaLink(&C.Param), C.Esperado);
  }
  // A null parameter is accepted and gives an empty link.
  EXPECT_EQ(Nota.MontaLink(nullptr), "");
  // The locale belongs to the whole process, so it is put back for the tests that run after this
  // one.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
