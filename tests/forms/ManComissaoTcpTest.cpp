// The commission forms end to end through a real server on 127.0.0.1 over
// TLS, on the demonstration data: the demonstration's order of seller 1 has
// its seller changed to seller 2 (3 %), and an invoice of the same two items
// gets seller 2; each seller line then carries 34.00 x 3 % = 1.02 and
// 21.00 x 3 % = 0.63, totals 55.00 and 1.65, read back from the database
// and through the server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/balcao/ManComissao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// One fixture serves both documents: SetUp copies the demonstration order into an invoice, so the
// single test can run the same steps on each form and expect the same figures.
class ManComissaoPeloServidor : public ::testing::Test {
protected:
  // Invoice 7001 of series 1 to customer 1 on table 1, with the
  // demonstration order's two items.
  void SetUp() override {
    // A fatal failure here ends SetUp and gtest skips the test body, so nothing is typed without a
    // connection.
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    // Both inserts select from the demonstration order, so it must be loaded first; without it
    // they would add no rows and raise no error. Item keys are 9000 plus the item number, and the
    // zero discount leaves each item's full total as its base.
    Sessao.Executa(
        {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, NOMECLIENTE,"
         " FK_TABELAPRECOVENDA, DATAEMISSAO) select 9000, 1, S.PK, 7001, P.FK_ENTIDADES, E.NOME, P.FK_TABELAPRECO,"
         " current_date from PEDIDOVENDA P join ENTIDADES E on E.PK = P.FK_ENTIDADES join SERIENOTA S on"
         " S.FK_EMPRESAS = 1 and S.CODSERIENOTA = 1 where P.REFERENCIA = 'Reforma da loja'",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
         " VALORTOTAL, DESCONTOPROPORCIONAL) select 9000 + I.CODIGOITEM, 9000, I.CODIGOITEM, I.FK_GRADEPRODUTOS,"
         " I.DESCRICAOPRODUTO, I.VALORTOTAL, 0 from ITENSPEDIDOVENDA I join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA"
         " where P.REFERENCIA = 'Reforma da loja'"});
  }
  // The assertions leave only this helper, not the caller: a missing or disabled control is
  // reported by name and not clicked, and the test goes on.
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* B = TDriverSemJanela::Procura<TControl>(Form, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    ASSERT_TRUE(B->Enabled()) << Nome;
    TDriverSemJanela::Clica(*B);
  }

  // Declared first, so it is built before the driver and the script and destroyed after them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(ManComissaoPeloServidor, VendedorDoPedidoEDaNota) {
  const std::string Pedido =
      Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where REFERENCIA = 'Reforma da loja'");
  // Documento is a SQL condition that the final queries append to "S.", so it must begin with a
  // column of the seller table.
  const struct {
    const char *Classe, *Rotina, *Serie, *Caixa, *Vendedores, *Linhas, *LigacaoLinha, *Documento;
    std::string Numero;
    bool TemVendedor;
  } Casos[] = {
      {"TManComissaoPedido", "AbreManComissaoPedido", "", "DbLCBPedido", "VENDEDORPEDIDOVENDA", "ITENSVENDEDORPEDIDO",
       "FK_VENDEDORPEDIDOVENDA", "FK_PEDIDOVENDA = (select PK from PEDIDOVENDA where REFERENCIA = 'Reforma da loja')",
       Pedido, true},
      {"TManComissaoNota", "AbreManComissaoNota", "1", "DbLCBNF", "VENDEDORNOTAFISCAL", "ITENSVENDEDORNOTA",
       "FK_VENDEDORNOTAFISCAL", "FK_NOTAFISCALSAIDA = 9000", "7001", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Classe);
    bool Mostrou = false;
    std::string Lidas;
    // Set before the form is opened, because the whole dialogue runs inside that call. It captures
    // this pass's locals by reference, and a failed assertion leaves only the lambda.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto* F = dynamic_cast<TManComissao*>(&Form);
      ASSERT_NE(F, nullptr);
      Mostrou = true;
      // An empty series, as for the order, skips this step.
      if (*C.Serie) DigitaNoForm(*F, "DbLCBSerieNota", C.Serie, C.Caixa);
      DigitaNoForm(*F, C.Caixa, C.Numero, "BtnPesquisa");
      Clica(*F, "BtnPesquisa");
      ASSERT_EQ(F->cdsVendedores.RecordCount(), C.TemVendedor ? 1 : 0);
      // The order already has its seller line, which is altered; the invoice has none, so one is
      // included.
      Clica(*F, C.TemVendedor ? "BtnAlteraVendedores" : "BtnInclueVendedores");
      DigitaNoForm(*F, "DBLCBVendedor", "2", "DBENPercComissaoVendedor");
      Clica(*F, "BtnGravaVendedores");
      Clica(*F, "BtnConfirma");
      // Read again through the server.
      DigitaNoForm(*F, C.Caixa, C.Numero, "BtnPesquisa");
      Clica(*F, "BtnPesquisa");
      TClientDataSet& L = F->cdsItensPorVendedor;
      for (L.First(); !L.Eof(); L.Next())
        Lidas += L.FieldByName("BASECOMISSAO").AsBCD().ComEscala(2).ParaTexto() + "/" +
                 L.FieldByName("VALORCOMISSAO").AsBCD().ComEscala(2).ParaTexto() + " ";
      // Each pair ends in a space, so the name follows without a separator.
      Lidas += F->cdsVendedores.FieldByName("NOMEVENDEDOR").AsString();
      Clica(*F, "BtnCancela");
      Clica(*F, "BtnSair");
    });
    ASSERT_NO_THROW(TelaDaClasse(C.Classe).Abertura(nullptr, {}));
    // Catches a form that never opened or was of another class, since the flag is set after the
    // cast.
    EXPECT_TRUE(Mostrou);
    EXPECT_TRUE(Roteiro.Textos().empty());
    EXPECT_EQ(Lidas, "34.00/1.02 21.00/0.63 Fernanda Lima");
    // list() would join several sellers with commas, so one entry also proves that the order's
    // seller was replaced, not added to.
    EXPECT_EQ(Sessao.Valor(std::string("select list(V.CODIGO || '|' || S.BASECOMISSAO || '|' || S.PERCENTUALCOMISSAO"
                                       " || '|' || S.VALORCOMISSAO) from ") + C.Vendedores +
                           " S join VENDEDOR V on V.PK = S.FK_VENDEDOR where S." + C.Documento),
              "2|55.00|3.0000|1.65");
    // Item lines left over from the former seller would raise this count above two.
    EXPECT_EQ(Sessao.Valor(std::string("select count(L.PK) from ") + C.Linhas + " L join " + C.Vendedores +
                           " S on S.PK = L." + C.LigacaoLinha + " where S." + C.Documento),
              "2");
  }
}

}  // namespace
