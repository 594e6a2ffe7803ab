// The batch product change over a real server on 127.0.0.1: opened by its
// routine, the products without a brand selected, all marked with the
// keypad's "+", a brand and an IPI situation set on them in the dialog and
// saved; the database then holds the new values on those products only.
#include <gtest/gtest.h>

#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteracaoProdutosLote.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverLoteTcp = TDriverSemJanela;

TWinControl& ControleLoteTcp(const TCustomForm& F, const std::string& Nome) {
  auto* C = DriverLoteTcp::Procura<TWinControl>(F, Nome);
  EXPECT_NE(C, nullptr) << Nome;
  return *C;
}

// A lookup has its current text selected first, so the typing replaces it instead of adding to it;
// other controls are typed into as the focus finds them. The closing Tab moves the focus on before
// the next control is used.
void DigitaLoteTcp(TCustomForm& F, const std::string& Nome, const std::string& Texto) {
  TWinControl& C = ControleLoteTcp(F, Nome);
  F.FocusControl(&C);
  if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C)) Combo->SelecionaTexto();
  DriverLoteTcp::Digita(Texto);
  DriverLoteTcp::Pressiona(Teclas::VK_TAB);
}

void MarcaLoteTcp(TCustomForm& F, const std::string& Nome) {
  DriverLoteTcp::Clica(ControleLoteTcp(F, Nome));
  DriverLoteTcp::Pressiona(Teclas::VK_TAB);
}

}  // namespace

TEST(AlteracaoProdutosLotePeloServidor, MarcaESituacaoNosSemMarca) {
  TSessaoTelas Sessao("ADMINISTRADOR", TTransporte::Tcp);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Stops here if the session is not on TCP, since the rest could pass over another transport and
  // prove nothing about the server.
  ASSERT_TRUE(Sessao.PorTcp());
  // Product 9001 already has brand 960 and must stay as it is, while 9002 and 9003 have a null
  // FK_MARCAS. The three start with the IPI situation of key 1.
  Sessao.Executa({
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (960, 960, 'ACME')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO, FK_MARCAS,"
      " FK_SITUACAOTRIBUTARIAIPI) values (9001, 1, '9001', 'Parafuso', 'PARAFUSO', 'S', 960, 1)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
      " FK_SITUACAOTRIBUTARIAIPI) values (9002, 1, '9002', 'Arruela', 'ARRUELA', 'S', 1)",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO,"
      " FK_SITUACAOTRIBUTARIAIPI) values (9003, 1, '9003', 'Porca', 'PORCA', 'S', 1)",
  });
  std::string Listados;
  // The handlers are nested in the order the forms open, and each is registered before the click
  // that opens its form. They run inside AbreRotina below, so the locals captured by reference are
  // still alive.
  Janelas.QuandoAbrir([&](TCustomForm& Selecao) {
    MarcaLoteTcp(Selecao, "CKsSoNaoInformadoMarca");
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& G = dynamic_cast<TAlteracaoProdutosLote&>(F);
      for (G.cdsAlteracaoProdutosLote.First(); !G.cdsAlteracaoProdutosLote.Eof(); G.cdsAlteracaoProdutosLote.Next())
        Listados += G.cdsAlteracaoProdutosLote.FieldByName("CODIGOPRODUTO").AsString() + ";";
      DriverLoteTcp::Clica(*G.DBGAlteracaoProdutosLote);
      DriverLoteTcp::Pressiona(107);  // the keypad's +
      Janelas.QuandoAbrir([](TCustomForm& Dados) {
        MarcaLoteTcp(Dados, "CKAlteraMarca");
        DigitaLoteTcp(Dados, "DBLCFK_MARCAS", "960");
        MarcaLoteTcp(Dados, "CKAlteraSTIpi");
        // The situation's code is typed, not its key: the final query joins SITUACAOTRIBUTARIAIPI
        // and expects CODIGO 2, while the untouched 9001, with key 1, reads code 0.
        DigitaLoteTcp(Dados, "DBLCFK_SITUACAOTRIBUTARIAIPI", "2");
        DriverLoteTcp::Clica(ControleLoteTcp(Dados, "BtnConfirma"));
      });
      DriverLoteTcp::Clica(*G.BtnAlteraMarcados);
      DriverLoteTcp::Clica(*G.BtnGrava);
    });
    DriverLoteTcp::Clica(ControleLoteTcp(Selecao, "BtnConfirma"));
    // The selection is still open after the grid form closes, and has to be cancelled for the
    // routine to return.
    DriverLoteTcp::Clica(ControleLoteTcp(Selecao, "BtnCancela"));
  });
  AbreRotina("AbreSelAlteracaoProdutosLote", nullptr, {});
  EXPECT_EQ(Listados, "9002;9003;");
  EXPECT_EQ(Sessao.Linhas("select P.PK, P.FK_MARCAS, S.CODIGO from PRODUTOS P join SITUACAOTRIBUTARIAIPI S"
                          " on S.PK = P.FK_SITUACAOTRIBUTARIAIPI where P.PK in (9001, 9002, 9003) order by P.PK"),
            (TLinhas{{"9001", "960", "0"}, {"9002", "960", "2"}, {"9003", "960", "2"}}));
  // The text after << is evaluated just when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
}
