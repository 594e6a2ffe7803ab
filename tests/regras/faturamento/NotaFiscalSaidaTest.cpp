// The outgoing invoice's rules without a window: the banner, the literals,
// the fiscal service's lock, the change's refusals, the orders list, the
// item limit, the receivable and the save's texts.
#include "regras/faturamento/NotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace R = RegrasNotaSaida;

TEST(NotaFiscalSaida, FaixaPeloStatusEFinalidade) {
  // The prefix has 9 characters, so with 131 digits the text has 140 and must be cut to 100.
  const std::string Pedidos140 = "Pedidos: " + std::string(131, '1');
  // Sixty accented letters make the number of characters and of bytes differ: in UTF-8 each one
  // takes two bytes.
  std::string Acentuados;
  for (int I = 0; I < 60; ++I) Acentuados += "é";
  // This is 9 + 60 + 31 = 100 characters but 160 bytes. The limit counts characters, so only the
  // "345" added in the table is dropped. A cut at 100 bytes would lose the digits and part of the
  // letters.
  const std::string Ate100 = "Pedidos: " + Acentuados + std::string(31, '2');
  const struct {
    const char* Status;
    int Finalidade;
    std::string Pedidos;
    std::string Texto;
    // No colour is not the same as a colour of 0: the banner has one only when it shows a status
    // or a purpose, and none for the orders or an empty text.
    std::optional<int> Cor;
  } Casos[] = {
      {"C", 2, "Pedidos: 1", "Nota Cancelada", 8421631},
      {"D", 1, "", "Nota Denegada", 8421631},
      {"N", 2, "Pedidos: 1", "Nota Complementar", 14464943},
      {"T", 3, "", "Nota de Ajuste", 11264191},
      {"N", 1, "", "", std::nullopt},
      {"N", 4, "Pedidos: 7, 9", "Pedidos: 7, 9", std::nullopt},
      {"N", 1, Pedidos140, Pedidos140.substr(0, 100), std::nullopt},
      {"N", 1, Ate100 + "345", Ate100, std::nullopt},
  };
  // The status goes before the purpose and the purpose before the orders. The first row has all
  // three, C, 2 and an orders text, and shows only the cancellation.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Status) + " " + std::to_string(C.Finalidade));
    const R::TFaixa F = R::Faixa(C.Status, C.Finalidade, C.Pedidos);
    EXPECT_EQ(F.Texto, C.Texto);
    EXPECT_EQ(F.Cor, C.Cor);
  }
}

TEST(NotaFiscalSaida, Literais) {
  EXPECT_EQ(R::LiteralStatusNFe("N"), "Não Transmitida");
  EXPECT_EQ(R::LiteralStatusNFe("T"), "Transmitida");
  EXPECT_EQ(R::LiteralStatusNFe("C"), "Nota Cancelada");
  EXPECT_EQ(R::LiteralStatusNFe("D"), "Nota Denegada");
  // An unknown status gives an empty text, not an error.
  EXPECT_EQ(R::LiteralStatusNFe("X"), "");
  // The codes 0 and 10 lie just outside the named range and give an empty text. The blank at the
  // end of code 4's literal belongs to the expected text and must not be trimmed.
  const std::pair<int, const char*> Formas[] = {{0, ""},
                                                {1, "Normal"},
                                                {2, "Formulário Segurança - FS"},
                                                {3, "Contingência SCAN"},
                                                {4, "Contingência "},
                                                {5, "Formulário Segurança DANFE - FS-DA"},
                                                {6, "Contingência SVCAN"},
                                                {7, "Contingência SVCRS"},
                                                {8, "Contingência SVCSP"},
                                                {9, "Off Line"},
                                                {10, ""}};
  for (const auto& [Forma, Literal] : Formas) EXPECT_EQ(R::LiteralFormaEmissaoNFe(Forma), Literal) << Forma;
}

TEST(NotaFiscalSaida, BloqueioParaOServicoFiscal) {
  const struct {
    const char* Caso;
    // Only the fields that matter to a case are named; the rest keep their defaults. The model is
    // looked at first, so a transmitted invoice of another model is not locked.
    R::TEstadoNota Nota;
    // The two flags are separate answers. Bloqueada refuses at once, while Consultar leaves the
    // invoice unlocked for now because a key exists and a query must decide. No case sets both.
    bool Bloqueada, Consultar;
    std::string Mensagem;
  } Casos[] = {
      {"outro modelo", {.Modelo55 = false, .StatusNota = "T", .ChaveNFe = "1"}, false, false, ""},
      {"transmitida", {.Modelo55 = true, .StatusNota = "T"}, true, false, "Esta NF-e já foi transmitida."},
      {"formulário 2 impresso", {.Modelo55 = true, .StatusNota = "N", .FormaEmissao = 2, .Emitida = true}, true,
       false, R::MensagemFormularioSeguranca},
      {"formulário 5 não impresso", {.Modelo55 = true, .StatusNota = "N", .FormaEmissao = 5}, false, false, ""},
      {"DPEC", {.Modelo55 = true, .StatusNota = "N", .ProtocoloDPEC = "123"}, true, false,
       "Esta NF-e já foi transmitida em Contingência DPEC."},
      {"com chave", {.Modelo55 = true, .StatusNota = "N", .ChaveNFe = "3519"}, false, true, ""},
      {"sem chave", {.Modelo55 = true, .StatusNota = "N", .FormaEmissao = 1, .Emitida = true}, false, false, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const R::TBloqueio B = R::BloqueioNFe(C.Nota);
    EXPECT_EQ(B.Bloqueada, C.Bloqueada);
    EXPECT_EQ(B.Consultar, C.Consultar);
    EXPECT_EQ(B.Mensagem, C.Mensagem);
  }
  // BloqueioPelaConsulta turns the query's outcome into a lock. Only NaoEncontrada releases the
  // invoice.
  EXPECT_FALSE(R::BloqueioPelaConsulta({R::TSituacaoConsulta::NaoEncontrada, ""}).Bloqueada);
  const R::TBloqueio Encontrada = R::BloqueioPelaConsulta({R::TSituacaoConsulta::Encontrada, ""});
  EXPECT_TRUE(Encontrada.Bloqueada);
  EXPECT_EQ(Encontrada.Mensagem, R::MensagemConstaNoServidor);
  // A failed query never frees the invoice.
  const R::TBloqueio Falhou = R::BloqueioPelaConsulta({R::TSituacaoConsulta::Falhou, "sem resposta"});
  EXPECT_TRUE(Falhou.Bloqueada);
  // The failure's own text becomes the message, so the user sees why the query did not answer.
  EXPECT_EQ(Falhou.Mensagem, "sem resposta");
}

TEST(NotaFiscalSaida, RecusasDaAlteracao) {
  const struct {
    const char* Caso;
    // Being printed has different effects: it refuses an invoice of another model, refuses a model
    // 55 on form 5, and lets a model 55 with normal issue be changed.
    R::TEstadoNota Nota;
    // The settled installments come as a separate flag because they refuse a change even when the
    // invoice's own state allows it.
    bool Baixadas;
    std::string Recusa;
  } Casos[] = {
      {"cancelada", {.StatusNota = "C"}, false, "Esta Nota Fiscal foi Cancelada não podendo ser alterada."},
      {"denegada", {.StatusNota = "D"}, false, "Esta Nota Fiscal foi Denegada não podendo ser alterada."},
      {"impressa de outro modelo", {.StatusNota = "N", .Emitida = true}, false,
       "Nota Fiscal já foi impressa não podendo ser alterada."},
      {"55 impressa em formulário 5", {.Modelo55 = true, .StatusNota = "N", .FormaEmissao = 5, .Emitida = true},
       false, R::MensagemFormularioSeguranca},
      {"55 impressa normal", {.Modelo55 = true, .StatusNota = "N", .FormaEmissao = 1, .Emitida = true}, false, ""},
      // Its installments are checked too, as every change's.
      {"55 impressa normal com parcela baixada",
       {.Modelo55 = true, .StatusNota = "N", .FormaEmissao = 1, .Emitida = true}, true, R::MensagemParcelasBaixadas},
      {"parcela baixada", {.StatusNota = "N"}, true, R::MensagemParcelasBaixadas},
      {"livre", {.StatusNota = "N"}, false, ""},
  };
  for (const auto& C : Casos) EXPECT_EQ(R::RecusaAlteracao(C.Nota, C.Baixadas), C.Recusa) << C.Caso;
}

TEST(NotaFiscalSaida, PedidosMaximoFinanceiroETextos) {
  // Every number added is followed by a semicolon, the last included. The repeated 12 is added
  // once and the 0 is skipped.
  EXPECT_EQ(R::AcrescentaPedidos("", {12, 15, 12, 0}), "12;15;");
  // A list is only extended: an order that left the invoice stays.
  EXPECT_EQ(R::AcrescentaPedidos("2;12;", {1, 12, 21}), "2;12;1;21;");
  // A limit of 0 means that none was set, and 990 applies.
  EXPECT_EQ(R::MaximoItens(0), 990);
  EXPECT_EQ(R::MaximoItens(40), 40);
  // These calls agree with one rule by position: the first flag is required, and then either the
  // second is false or the third and fourth are both false. The case of all four false shows that
  // the first cannot be replaced by the others.
  EXPECT_TRUE(R::GeraFinanceiro(true, false, true, true));
  EXPECT_TRUE(R::GeraFinanceiro(true, true, false, false));
  EXPECT_FALSE(R::GeraFinanceiro(true, true, true, false));
  EXPECT_FALSE(R::GeraFinanceiro(true, true, false, true));
  EXPECT_FALSE(R::GeraFinanceiro(false, false, false, false));
  // A blank is added only after a text that does not already end in one, and an empty text stays
  // empty.
  EXPECT_EQ(R::ComBrancoFinal("Obs"), "Obs ");
  EXPECT_EQ(R::ComBrancoFinal("  "), "  ");
  EXPECT_EQ(R::ComBrancoFinal(""), "");
  // The list is passed with its leading blank, which becomes the space after the colon.
  EXPECT_EQ(R::MensagemNotasGeradas(" 11, 12"), "Geradas notas: 11, 12\rCom o excedente dos itens da nota atual.");
}

TEST(NotaFiscalSaida, EspeciesJuntadas) {
  std::string Juntas;
  // Each result is fed back as the list so far, so the order of the calls is the order of the
  // text. "CAIXA " is skipped because neither case nor outer blanks count in the comparison; the
  // first spelling stays.
  for (const char* Especie : {"Caixa", "CAIXA ", "Palete"}) Juntas = R::JuntaEspecie(Juntas, Especie);
  EXPECT_EQ(Juntas, "Caixa/Palete");
  // A kind that is part of one already joined is skipped; an empty one too.
  EXPECT_EQ(R::JuntaEspecie("Caixas", "caixa"), "Caixas");
  EXPECT_EQ(R::JuntaEspecie("Caixa", "  "), "Caixa");
  // A kind is trimmed before it is joined, and the first one gets no slash before it.
  EXPECT_EQ(R::JuntaEspecie("", " Fardo "), "Fardo");
}

}  // namespace
