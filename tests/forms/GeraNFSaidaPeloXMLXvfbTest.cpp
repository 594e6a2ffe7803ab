// The XML invoice dialog through the Qt windows: a file of two items read,
// the second without a product struck through on the tab "Itens da Nota";
// its picture is kept beside the binary.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "forms/faturamento/GeraNFSaidaPeloXML.h"
#include "platform/data/Field.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// The fixture adds no members of its own, so the test works entirely with what TTelasXvfb
// provides.
class GeraNFSaidaPeloXMLXvfb : public TTelasXvfb {};

// Codigos is raw XML placed at the start of the prod element, so the caller passes whole cProd and
// cEAN tags and nothing is escaped. The other figures are fixed and agree with each other: 10 at
// 1.50 gives 15.00, and 18% of that gives the ICMS of 2.70. Two such items make the 30.00 in the
// totals of the file.
std::string ItemXvfb(int Indice, const std::string& Codigos) {
  return "<det nItem=\"" + std::to_string(Indice) + "\"><prod>" + Codigos +
         "<xProd>PARAFUSO SEXTAVADO</xProd><NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>10.0000</qCom>"
         "<vUnCom>1.50</vUnCom><vProd>15.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>10.0000</qTrib>"
         "<vUnTrib>1.50</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
         "<modBC>3</modBC><vBC>15.00</vBC><pICMS>18.00</pICMS><vICMS>2.70</vICMS></ICMS00></ICMS></imposto></det>";
}

TEST_F(GeraNFSaidaPeloXMLXvfb, ItemSemProdutoRiscado) {
  // Rows are inserted before the rows that name their keys. The CNPJs are stored with punctuation
  // while the XML carries bare digits, so 11.222.333/0001-81 here has to be matched with
  // 11222333000181 there. Only P-1, with barcode 7891234567895, exists as a product; nothing is
  // inserted for X-9, which is what leaves the second item incomplete.
  Sessao.Executa({
      "update EMPRESAS set CNPJ = '12.345.678/0001-95' where PK = 1",
      "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES)"
      " values (10, 10, 'CLIENTE CADASTRADO', '11.222.333/0001-81', 'S', 1, 1)",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (60, 1, '5.102', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
      " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
      " FK_NATUREZAZFM) values (40, 40, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
      " values (1, 1, 'NOTA', 1, 1)",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
      " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)"
      " values (5, 1, 'UN', 'Unidade', 'N')",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
      " FK_UNIDADESAIDA) values (1, 'P-1', 'PARAFUSO', 'S', 1, 1, 5, 5)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
      " values (1, 1, 'P-1', 'PARAFUSO', 'S', '7891234567895')",
  });
  // 30 is the key of the SERIENOTA row inserted above, not its code 1. Both settings are written
  // before the dialog is opened.
  GravaIniCliente("Client", "SerieNota", "30");
  GravaIniCliente("Client", "TabelaPreco", "0");
  // The process id in the name keeps test runs going on at the same time from overwriting each
  // other's file.
  const std::string Arquivo = (std::filesystem::temp_directory_path() / ("xvfb-nota-pelo-xml-" + std::to_string(::getpid()) + ".xml")).string();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the dialog reads the file. Since + binds tighter than <<, the whole document is joined first
  // and written in one go.
  std::ofstream(Arquivo, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe "
         "versao=\"4.00\" Id=\"NFe35240612345678000195550010000001031000001033\"><ide><cUF>35</cUF><natOp>Venda</natOp>"
         "<mod>55</mod><serie>1</serie><nNF>1234</nNF><dhEmi>2024-06-03T10:15:00-03:00</dhEmi><tpNF>1</tpNF>"
         "<tpEmis>1</tpEmis><tpAmb>2</tpAmb></ide><emit><CNPJ>12345678000195</CNPJ><xNome>Empresa</xNome><CRT>3</CRT>"
         "</emit><dest><CNPJ>11222333000181</CNPJ><xNome>CLIENTE CADASTRADO</xNome><enderDest><xLgr>Rua</xLgr>"
         "<nro>1</nro><xBairro>Centro</xBairro><cMun>3550308</cMun><xMun>Sao Paulo</xMun><UF>SP</UF><CEP>1430001</CEP>"
         "<cPais>1058</cPais></enderDest></dest>" +
             ItemXvfb(1, "<cProd>P-1</cProd><cEAN>7891234567895</cEAN>") +
             ItemXvfb(2, "<cProd>X-9</cProd><cEAN>SEM GTIN</cEAN>") +
             "<total><ICMSTot><vProd>30.00</vProd><vNF>30.00</vNF></ICMSTot></total><transp><modFrete>9</modFrete>"
             "</transp></infNFe></NFe>";
  // Forma has to outlive F, which is only a reference to the form it holds. The cast to a
  // reference throws if another form type comes back.
  auto Forma = Abre("TGeraNFSaidaPeloXML");
  auto& F = dynamic_cast<TGeraNFSaidaPeloXML&>(*Forma);
  UsuarioQt::Clica(Widget(*F.ECArquivoXML));
  UsuarioQt::Digita(QString::fromStdString(Arquivo));
  UsuarioQt::Tecla(Qt::Key_Tab);
  UsuarioQt::Clica(Widget(*F.DbLCBOpNotaFiscal->Edit()));
  UsuarioQt::Digita("40");
  UsuarioQt::Tecla(Qt::Key_Tab);
  UsuarioQt::Clica(Widget(*F.BtnConfirma));
  // Everything below reads the opened invoice, so the test stops here if it does not open within
  // the wait.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return F.NotaAberta(); }));
  auto* Abas = qobject_cast<QTabWidget*>(Widget(*F.PCNFe));
  ASSERT_NE(Abas, nullptr);
  // A tab has no widget of its own to click, so the click goes to the middle of its rectangle on
  // the tab bar. Index 1 is only a position; the wait that follows confirms by name that it is the
  // items page.
  QTest::mouseClick(Abas->tabBar(), Qt::LeftButton, {}, Abas->tabBar()->tabRect(1).center());
  ASSERT_TRUE(UsuarioQt::Espera([&] { return F.PCNFe->ActivePage()->Name() == "TSItensNota"; }));
  UsuarioQt::Clica(Widget(*F.DbGItens));
  UsuarioQt::Tecla(Qt::Key_Down);
  // The key press must have reached the dataset first, because ItemIncompleto is then expected to
  // answer for item 2, the one without a product.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return F.cdsItensNotaFiscalSaida.FieldByName("CODITEM").AsInteger() == 2; }));
  EXPECT_TRUE(F.ItemIncompleto());
  // The condition is never true, so this runs out its full limit of 300 and lets the window finish
  // painting before the picture is taken. The result is ignored on purpose.
  UsuarioQt::Espera([] { return false; }, 300);
  UsuarioQt::Fotografa(PASTA_SAIDA "/GeraNFSaidaPeloXMLItens.png");
  // file_size throws when the file is missing, so both an absent and an empty picture fail the
  // test.
  EXPECT_TRUE(std::filesystem::file_size(PASTA_SAIDA "/GeraNFSaidaPeloXMLItens.png") > 0);
  std::filesystem::remove(Arquivo);
}

}  // namespace
