// The batch insertion of contract items' new values over a real database,
// typed and clicked: the items in force at the reference date, a date
// refused with its message and context lines, the marked rows given one
// value and date, a row given its own with Enter, and
// "&Grava" writing manual rows "Alteração em Lote" in one transaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverInsereLote = TDriverSemJanela;

// Contract 1 "EM VIGOR" of MARIA from 01/01/2025, items 11 (last changed
// 01/01/2026) and 12; contract 2 ended 31/12/2025 with item 21; item 13 of
// contract 1 cancelled from 01/06/2025.
const std::vector<std::string> ItensInsereLote{
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (41, 41, 'MARIA', 'S', 1)",
    "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO)"
    " values (1, 1, 41, 1, 'EM VIGOR', '2025-01-01')",
    "insert into CONTRATOS (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DESCRICAO, DATAINICIO, DATATERMINO)"
    " values (2, 1, 41, 2, 'ENCERRADO', '2024-01-01', '2025-12-31')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (11, 1, 'VISITA', 1, 'S')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (12, 1, 'PECAS', 1, 'S')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (13, 1, 'SALA', 1, 'S')",
    "insert into ITENSCONTRATO (PK, FK_CONTRATOS, DESCRICAO, QUANTIDADE, REAJUSTA) values (21, 2, 'GALPAO', 1, 'S')",
    "insert into OCORRENCIASITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOOCOCRRENCIAITENSCONTRATO, DATAINICIO)"
    " values (13, 2, '2025-06-01')",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (11, 1, '2025-01-01', 100)",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (11, 3, '2026-01-01', 105)",
    "insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR)"
    " values (12, 1, '2025-01-01', 50)"};

class InsereHistItensContratoLote : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(ItensInsereLote); }

  // The selection with the reference date typed, then "&Pesquisa".
  void Pesquisa(const std::string& Referencia, const std::function<void(TTelaGenerica&)>& Lista) {
    Janelas.QuandoAbrir([&](TCustomForm& Sel) {
      DigitaNoForm(Sel, "DBEDDataReferencia", Referencia, "BtnConfirma");
      Janelas.QuandoAbrir([&](TCustomForm& L) { Lista(dynamic_cast<TTelaGenerica&>(L)); });
      DriverInsereLote::Clica(ControleDoForm(Sel, "BtnConfirma"));
      Sel.Close();
    });
    AbreRotinaNomeada("AbreSelInsereHistItensContratoLote", nullptr, 0);
  }
  // The value dialog answered with the value and date typed.
  void Responde(const std::string& Valor, const std::string& Data) {
    Janelas.QuandoAbrir([Valor, Data](TCustomForm& D) {
      DigitaNoForm(D, "DBEDValor", Valor, "DBEDData");
      DigitaNoForm(D, "DBEDData", Data, "DBEDValor");
      DriverInsereLote::Clica(ControleDoForm(D, "BtnConfirma"));
    });
  }
  static std::vector<std::string> Linhas(TTelaGenerica& L) {
    std::vector<std::string> R;
    TKvClientDataSet& D = L.DataSet();
    const int Atual = D.RecNo();
    for (D.First(); !D.Eof(); D.Next())
      R.push_back(D.FieldByName("PK").AsString() + " " + D.FieldByName("CalcNovoValor").DisplayText() + " " +
                  D.FieldByName("CalcDataNovoValor").DisplayText());
    D.SetRecNo(Atual);
    return R;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(InsereHistItensContratoLote, MarcadosEUmaLinhaGravados) {
  std::vector<std::string> Antes, Depois;
  std::vector<std::string> Recusas;
  std::string Marcados;
  Pesquisa("01/03/2026", [&](TTelaGenerica& L) {
    Antes = Linhas(L);
    // Every row marked: 31/12/2025 is before item 11's last change.
    DriverInsereLote::Clica(ControleDoForm(L, "BtnMarcaTodos"));
    Responde("110,00", "31/12/2025");
    DriverInsereLote::Clica(ControleDoForm(L, "BtnAlteraMarcados"));
    Marcados = Linhas(L)[1];
    // Item 12 with Enter: 60,00 from 01/02/2026, over the value the marks gave it.
    TKvClientDataSet& D = L.DataSet();
    D.Locate("PK", {TValor::Inteiro32(12)}, 0);
    DriverInsereLote::Clica(ControleDoForm(L, "GrdManutencaoItensContrato"));
    Responde("60,00", "01/02/2026");
    DriverInsereLote::Pressiona(Teclas::VK_RETURN);
    Depois = Linhas(L);
    Recusas = Roteiro.Textos();
    DriverInsereLote::Clica(ControleDoForm(L, "BtnGrava"));
  });
  EXPECT_EQ(Antes, (std::vector<std::string>{"11  ", "12  "}));
  EXPECT_EQ(Depois, (std::vector<std::string>{"11  ", "12 60,00 01/02/26"}));
  EXPECT_EQ(Marcados, "12 110,00 31/12/25");
  ASSERT_EQ(Recusas.size(), 1u);
  EXPECT_EQ(Recusas[0],
            "Data:31/12/25\nAnterior ao ultimo histórico do contrato:01/01/26\nContrato: 1-EM VIGOR\nItem: VISITA\n"
            "Cliente: MARIA");
  EXPECT_EQ(Sessao.Linhas("select FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, DATA, VALOR, OBSERVACAO, DATAALTERACAO"
                          " from HISTORICOITEMCONTRATO where FK_TIPOHISTITEMCONTRATO = 2"),
            (TLinhas{{"12", "2", "01/02/2026", "60.00", "Alteração em Lote", FormatDateTime("dd/mm/yyyy", Date())}}));
}

}  // namespace
