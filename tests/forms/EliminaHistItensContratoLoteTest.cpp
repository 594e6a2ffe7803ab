// The batch removal of contract items' last value change over a real
// database, typed and clicked: the items whose newest history row is of the
// type chosen (ended contracts and cancelled items too), the marked ones
// losing exactly that row in one transaction; leaving after it asks
// nothing; an apply the database refuses keeps the list open with its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibDbRadioGroup.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEliminaLote = TDriverSemJanela;

// Contract 1 (in force) items 11 (newest row 102, readjustment) and 12
// (newest 202, manual); contract 2 ended last year, item 21 cancelled,
// newest row 302, readjustment. Every item has its original row.
const std::vector<std::string> HistoricosLote{
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (41, 41, 'MARIA', 'S', 1)",
    "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO)"
    " values (1, 1, 41, 1, 'EM VIGOR', '2025-01-01')",
    "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO, DATATERMINO)"
    " values (2, 1, 41, 2, 'ENCERRADO', '2024-01-01', '2025-12-31')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (11, 1, 'VISITA', 1, 'S')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (12, 1, 'PECAS', 1, 'S')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (21, 2, 'SALA', 1, 'S')",
    "insert into OCORRENCIASITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOOCOCRRENCIAITENSCONTRATO, DATAINICIO)"
    " values (21, 2, '2025-06-30')",
    "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (101, 11, 1, '2025-01-01', 100)",
    "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (102, 11, 3, '2026-01-01', 105)",
    "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (201, 12, 1, '2025-01-01', 50)",
    "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (202, 12, 2, '2026-02-01', 55)",
    "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (301, 21, 1, '2024-01-01', 70)",
    "insert into HISTORICOITEMCONTRATO (PK, FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (302, 21, 3, '2025-01-01', 77)"};

class EliminaHistItensContratoLote : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(HistoricosLote); }

  // The selection with the type's button clicked (0 Manual, 1 Reajuste), then
  // "&Pesquisa"; Lista works on the list.
  void Pesquisa(int Tipo, const std::function<void(TTelaGenerica&)>& Lista) {
    Janelas.QuandoAbrir([&](TCustomForm& Sel) {
      auto& S = dynamic_cast<TTelaGenerica&>(Sel);
      DriverEliminaLote::Clica(*dynamic_cast<TKvDbRadioGroup&>(*S.ControleDoCampo("TipoAlteracao")).Botao(Tipo));
      Janelas.QuandoAbrir([&](TCustomForm& L) { Lista(dynamic_cast<TTelaGenerica&>(L)); });
      DriverEliminaLote::Clica(ControleDoForm(Sel, "BtnConfirma"));
      Sel.Close();
    });
    AbreRotinaNomeada("AbreSelEliminaHistItensContratoLote", nullptr, 0);
  }
  static std::vector<std::string> Itens(TTelaGenerica& L) {
    std::vector<std::string> R;
    TKvClientDataSet& D = L.DataSet();
    for (D.First(); !D.Eof(); D.Next()) R.push_back(D.FieldByName("PK").AsString());
    D.First();
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(EliminaHistItensContratoLote, ReajustesMarcadosPerdemSoAUltimaLinha) {
  std::vector<std::string> Listados;
  bool Aberta = true;
  Pesquisa(1, [&](TTelaGenerica& L) {
    Listados = Itens(L);
    DriverEliminaLote::Clica(ControleDoForm(L, "BtnMarcaTodos"));
    DriverEliminaLote::Clica(ControleDoForm(L, "BtnElimina"));
    Aberta = L.ModalResult() == mrNone;
  });
  EXPECT_EQ(Listados, (std::vector<std::string>{"11", "21"}));
  EXPECT_FALSE(Aberta);
  EXPECT_TRUE(Roteiro.Textos().empty());
  EXPECT_EQ(Sessao.Valor("select list(PK) from (select PK from HISTORICOITEMCONTRATO order by PK)"),
            "101,201,202,301");
}

TEST_F(EliminaHistItensContratoLote, SoOMarcadoPeloEspaco) {
  Pesquisa(0, [&](TTelaGenerica& L) {
    EXPECT_EQ(Itens(L), (std::vector<std::string>{"12"}));
    DriverEliminaLote::Clica(ControleDoForm(L, "GrdManutencaoItensContrato"));
    DriverEliminaLote::Pressiona(Teclas::VK_SPACE);
    DriverEliminaLote::Clica(ControleDoForm(L, "BtnElimina"));
  });
  EXPECT_EQ(Sessao.Valor("select list(PK) from (select PK from HISTORICOITEMCONTRATO order by PK)"),
            "101,102,201,301,302");
}

// The row removed by someone else meanwhile: the apply is refused, the list
// stays open with its rows and the message; leaving asks.
TEST_F(EliminaHistItensContratoLote, GravacaoRecusadaMantemALista) {
  bool Aberta = false;
  std::vector<std::string> Depois;
  Pesquisa(1, [&](TTelaGenerica& L) {
    Sessao.Executa({"delete from HISTORICOITEMCONTRATO where PK = 102"});
    DriverEliminaLote::Clica(ControleDoForm(L, "BtnMarcaTodos"));
    DriverEliminaLote::Clica(ControleDoForm(L, "BtnElimina"));
    Aberta = L.ModalResult() == mrNone;
    Depois = Itens(L);
    Roteiro.Responde("Sim");
    L.Close();
  });
  EXPECT_TRUE(Aberta);
  EXPECT_EQ(Depois, (std::vector<std::string>{"11", "21"}));
  ASSERT_GE(Roteiro.Textos().size(), 2u);
  EXPECT_EQ(Roteiro.Textos().back(), "Confirma saída sem gravar ?");
  EXPECT_EQ(Sessao.Valor("select list(PK) from (select PK from HISTORICOITEMCONTRATO order by PK)"),
            "101,201,202,301,302");
}

}  // namespace
