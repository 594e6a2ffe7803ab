// The dialog of incoming invoices given back drawn offscreen with two lines
// typed and their items marked, kept as a PNG picture beside the test program.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/GeraNFSaidaPorNFEntrada.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPorEntradaQt = TDriverSemJanela;

// Fills the dialog as a user would and checks the marked items before drawing it. This helper
// types a code into a lookup's edit, replacing what was there, and leaves with Tab so that the
// lookup takes the code on losing the focus. The test uses it for the operation, the issuer, the
// entity and then each invoice, whose line is opened and recorded by its own buttons. The items'
// dataset follows the current invoice line, so the test moves to the line it wants before looking
// at items.
void DigitaPorEntradaQt(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
  DriverPorEntradaQt::Clica(*Combo.Edit());
  Combo.Edit()->SelectAll();
  DriverPorEntradaQt::Digita(Codigo);
  DriverPorEntradaQt::Pressiona(Teclas::VK_TAB);
}

}  // namespace

// Supplier 10, operation 40; incoming invoice 503 with two items (one partly
// given back) and 504 with one: both on lines, every item marked.
TEST(TelaGeraNFSaidaPorNFEntradaQt, DuasLinhasMarcadasEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  TRoteiroInteracao Roteiro;
  // Invoice 503 has items of 10 x 5 and 5 x 10, which make its total of 100, and 504 has one of 2
  // x 10 = 20. Outgoing item 901 already gave back 6 of the 10 pieces of item 301, so 4 remain.
  // The rows go in parents first.
  Sessao.Executa({
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA) values (1, 1, 3)"
      " matching (FK_EMPRESAS)",
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'METALÚRGICA SÃO JOSÉ', 'S', 1)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
      " SOLICITACLIENTEFORNECEDOR) values (40, 40, 'DEVOLUÇÃO DE COMPRA', 'S', 1, 4, 'F')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'PC', 'Peça')",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_GRUPOEMPRESAS) values (1, 'P1', 'PARAFUSO', 'S', 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'PORCA')",
      "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, VALORTOTAL, SERIENOTA, MODELONOTAFISCAL,"
      " DATAEMISSAO) values (3, 1, 10, 503, 100, '1', '55', '2026-11-03')",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, CODIGOPRODUTO, DESCRICAOPRODUTO,"
      " QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA) values (301, 3, 1, 1, 'P1', 'PARAFUSO SEXTAVADO 1/4\"',"
      " 10, 5, 5)",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, CODIGOPRODUTO, DESCRICAOPRODUTO,"
      " QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA) values (302, 3, 2, 2, 'P2', 'PORCA', 5, 10, 5)",
      "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, VALORTOTAL, SERIENOTA, MODELONOTAFISCAL,"
      " DATAEMISSAO) values (4, 1, 10, 504, 20, '1', '55', '2026-11-10')",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, CODIGOPRODUTO, DESCRICAOPRODUTO,"
      " QUANTIDADEITEM, VALORUNITARIO, FK_UNIDADEMEDIDA) values (401, 4, 1, 1, 'P1', 'PARAFUSO', 2, 10, 5)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (9, 1, 9)",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, QUANTIDADEITEM) values (901, 9, 6)",
      "insert into ITENSDEVOLVIDOSNFSAIDA (PK, FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (1, 301, 901, 6)",
  });
  // Reads the configuration again after it was changed by SQL, so that the three decimal places
  // for incoming quantities are in force before the dialog is created.
  RecarregaConfiguracaoLoja();
  // Declared before the dialog that is handed it, so it is destroyed after it.
  TKvClientDataSet Selecao;
  // The fields come from the outgoing invoice form, so the selection has the structure that form
  // works with. They must be defined before CreateDataSet, which builds the empty dataset from
  // them.
  Selecao.FieldDefs = TCadNotaFiscalSaida::CamposItensNotasEntrada();
  Selecao.CreateDataSet();
  TGeraNFSaidaPorNFEntrada Tela(nullptr);
  Tela.Prepara(Selecao, 0);
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  // The operation is entered first. It is the seeded one of type 'S' whose entity is a supplier,
  // and the issuer and the entity are then both supplier 10.
  DigitaPorEntradaQt(*Tela.DbLCBOpNotaFiscal, "40");
  DigitaPorEntradaQt(*Tela.DBLCBEmitenteNFEntrada, "10");
  DigitaPorEntradaQt(*Tela.DBLCBEntidade, "10");
  // Each invoice needs the full cycle: open a new line, enter the code, record it. The next line
  // is opened after the previous one is recorded.
  for (const char* Nota : {"503", "504"}) {
    DriverPorEntradaQt::Clica(*Tela.BtnInclueNota);
    DigitaPorEntradaQt(*Tela.DbLCBNota, Nota);
    DriverPorEntradaQt::Clica(*Tela.BtnGravaNota);
  }
  ASSERT_EQ(Tela.cdsNotasDevolvidas.RecordCount(), 2);
  DriverPorEntradaQt::Clica(*Tela.DBGNotas);
  // The last line recorded is 504, so Home brings the grid back to the first one.
  DriverPorEntradaQt::Pressiona(Teclas::VK_HOME);
  ASSERT_EQ(Tela.cdsNotasDevolvidas.FieldByName("CODIGONOTA").AsString(), "503");
  // Two items belong to 503 and one to 504, so this count shows that the items followed the move
  // to the first line.
  ASSERT_EQ(Tela.cdsItensNotaEntrada.RecordCount(), 2);
  // Nothing in the test marks an item by hand: the "X" must come from recording the invoice line,
  // on the partly returned item as well.
  for (Tela.cdsItensNotaEntrada.First(); !Tela.cdsItensNotaEntrada.Eof(); Tela.cdsItensNotaEntrada.Next())
    EXPECT_EQ(Tela.cdsItensNotaEntrada.FieldByName("CalcMarcado").AsString(), "X");
  // No step so far may have raised a message. The script was created before the dialog, so it
  // covers the opening too.
  EXPECT_TRUE(Roteiro.Textos().empty());

  ASSERT_NE(JanelaVisivel(QString::fromUtf8("Gera Nota Fiscal por Nota Fiscal de Entrada")), nullptr);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaGeraNFSaidaPorNFEntrada.png";
  // Removing the old picture first ties the checks below to the one drawn in this run.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
