// The labels of outgoing invoices over a real database, driven headless:
// the providers' rows, the labels marking an item makes (one per unit or
// one per item), a new label's remainders, the copy, the skip count, the
// refusal with nothing marked, what the label generator receives, the
// invoice form's cancelled set-up, and one run through the real generator
// to a thermal printer's queue compared with an expected file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "Relatorios.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/EmissaoEtiquetasNotaFiscal.h"
#include "forms/comum/EtiquetasItens.h"
#include "forms/fiscal/SelEtiquetaCodBarrasNotasSaida.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/net/SocketConnection.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ConfiguracaoEtiquetaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEtq = TDriverSemJanela;
// The last test presses it once on the invoice grid to mark the three listed invoices, in place of
// a Space on each row.
constexpr uint16_t TeclaMais = 107;  // the keypad's +

// The product code comes from the grid key: Grade 31 gives 'P01' and 32 gives 'P02', so keys must
// stay within 31 to 39 to keep two digits and match the GRADEPRODUTO rows. Qtde, Bruto and Liquido
// go into the SQL unquoted, so they must be numeric literals with a decimal point, such as "1.5".
std::string ItemNotaEtq(int Pk, int Nota, int Item, int Grade, const char* Qtde, const char* Bruto,
                        const char* Liquido) {
  return "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
         " DESCRICAOPRODUTO, QUANTIDADEITEM, PESOBRUTO, PESOLIQUIDO, NUMEROPEDIDOCLIENTE) values (" +
         std::to_string(Pk) + ", " + std::to_string(Nota) + ", " + std::to_string(Item) + ", " + std::to_string(Grade) +
         ", 'P0" + std::to_string(Grade - 30) + "', 'ITEM " + std::to_string(Item) + "', " + Qtde + ", " + Bruto +
         ", " + Liquido + ", 'PC-" + std::to_string(Item) + "')";
}

// Each invoice belongs to company 1, series 9030 and entity 9010; Cliente is just the name printed
// on it. That is why filtering by entity 9010 finds BIA, CAIO and DAVI as well as ANA. Emissao is
// year-month-day, and PEDIDOCLIENTE follows the number: 501 gives 'PED-501'.
std::string NotaEtq(int Pk, int Numero, const char* Status, const char* Emissao, const char* Cliente) {
  return "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
         " ENTRADASAIDA, NOMECLIENTE, STATUSNOTA, TOTALNOTASAIDA, PEDIDOCLIENTE) values (" +
         std::to_string(Pk) + ", 1, 9030, " + std::to_string(Numero) + ", 9010, date '" + Emissao + "', 'S', '" +
         Cliente + "', '" + Status + "', 100, 'PED-" + std::to_string(Numero) + "')";
}

// A text field of the item layout 70 on its one line, at the column.
std::string CampoTextoEtq(int Pk, int Coluna, const char* Nome, int Inteiros, int Decimais) {
  // A number is right-aligned in its digits, the decimals adding a comma and their own places.
  // Field 705 at column 26 with 3 and 1 digits takes columns 26 to 30, so 10 prints there as "
  // 10,0"; field 702 at column 10 with 3 digits puts label number 1 in column 12. The expected job
  // lines depend on these positions.
  return "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO,"
         " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) values (" +
         std::to_string(Pk) + ", 70, 0, " + std::to_string(Coluna) + ", '" + Nome + "', 1, " +
         std::to_string(Inteiros) + ", " + std::to_string(Decimais) + ", 0, 0, 'N', 'N', 'N')";
}

// A text expression of the thermal layout 80 at the dots.
std::string CampoTermicoEtq(int Pk, int Linha, int Coluna, const char* Expressao) {
  // Unlike the text fields, the column name goes into EXPRESSAO and CAMPO stays unset. Linha and
  // Coluna are dots on the strip, so the two fields of layout 80 at 10 and 40 are two rows of
  // print, both starting at dot 15.
  return "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, EXPRESSAO, FK_FORMATOIMPRESSAOCAMPO,"
         " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS, ALTURA,"
         " COMPRIMENTO, ROTACAO, FONTE, SUBTIPOFONTE, REVERSO, LARGURABARRALARGA, LARGURABARRAFINA, CODBARRASVISIVEL)"
         " values (" +
         std::to_string(Pk) + ", 80, " + std::to_string(Linha) + ", " + std::to_string(Coluna) + ", '" + Expressao +
         "', 1, 0, 0, 0, 0, 'N', 'N', 'N', 0, 0, 0, 2, 0, 'N', 0, 0, 'N')";
}

// Series 9030 ("7", model 1) of company 1, the station's series. Invoice
// 9101 (501) of ANA: item 1 of 3 units weighing 10 (8 net), item 2 of 1
// unit; 9102 (502) of BIA with item 1 fed by production orders 71 and 72;
// 9103 (503) without items; 9104 (504) cancelled, of another date. The
// item layout 70 (type 3) prints the product, the label's number, the
// item's count, the quantity and the gross weight on one line; the invoice
// layout 80 (type 4) is an Eltron strip with the series and the customer,
// the text layout 90 (type 4) the customer's name.
class EtiquetasNotaFiscal : public ::testing::Test {
protected:
  // Runs before each database test, so a test that needs other settings has to change them
  // afterwards, reload, and only then open its form.
  void SetUp() override {
    // Parent rows precede the rows that refer to them. Item 9121 reaches its production orders by
    // a chain: delivery 51 leads to order item 61, delivery 62 hangs on that item, and origins 81
    // and 82 join 62 to orders 71 and 72, which is what doubles the item's row in the provider.
    // The zero columns cast to numeric in type 3's query give the generator's dataset the label
    // columns with their types, to be filled for each label.
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9010, 1, 9010, 'ANA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P', 'P', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'UM', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 21, 'P02', 'DOIS', 'S')",
        "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, CODIGOPRODUTOCLIENTE) values (41, 9010, 21, 'C-21')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL, ATIVO)"
        " values (9030, 1, 1, '7', '7', 'S')",
        NotaEtq(9101, 501, "T", "2026-03-02", "ANA"),
        NotaEtq(9102, 502, "T", "2026-03-03", "BIA"),
        NotaEtq(9103, 503, "N", "2026-03-04", "CAIO"),
        NotaEtq(9104, 504, "C", "2026-04-01", "DAVI"),
        ItemNotaEtq(9111, 9101, 1, 31, "3", "10", "8"),
        ItemNotaEtq(9112, 9101, 2, 32, "1", "2", "1.5"),
        ItemNotaEtq(9121, 9102, 1, 31, "2", "4", "3"),
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
        " values (60, 1, 9010, 3, 1, '2026-03-01')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (61, 60, 1, 31, 2)",
        "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSNOTAFISCALSAIDA, FK_ITENSPEDIDOVENDA) values (51, 9121, 61)",
        "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA) values (62, 61)",
        "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (71, 1, 710, date '2026-02-01')",
        "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (72, 1, 720, date '2026-02-02')",
        "insert into ORIGEMPRODUCAO (PK, FK_ENTREGAPEDIDOVENDA, FK_ORDEMPRODUCAO) values (81, 62, 71)",
        "insert into ORIGEMPRODUCAO (PK, FK_ENTREGAPEDIDOVENDA, FK_ORDEMPRODUCAO) values (82, 62, 72)",
        "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, CIDADE, UF, CEP)"
        " values (91, 9101, 2, 'RUA DA COBRANCA', '1', 'SANTOS', 'SP', '11010-000')",
        "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, CIDADE, UF, CEP)"
        " values (92, 9101, 4, 'RUA DA ENTREGA', '2', 'GUARUJA', 'SP', '11410-000')",
        "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (3, 'Itens de Nota Fiscal',"
        " 'select I.PK, I.CODITEM, G.CODIGOPRODUTO, 0 as NUMERODAETIQUETA, 0 as NUMEROTOTALETIQUETAS,"
        " cast(0 as numeric(18,3)) as QUANTIDADENAETIQUETA, cast(0 as numeric(18,3)) as PESOBRUTOETIQUETA"
        " from ITENSNOTAFISCALSAIDA I join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS where I.PK = :iPk')",
        "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (4, 'Notas Fiscais de Saida',"
        " 'select N.PK, S.SERIENOTAFISCAL, N.CODIGONOTA, N.NOMECLIENTE from NOTAFISCALSAIDA N"
        " left outer join SERIENOTA S on S.PK = N.FK_SERIENOTA where N.PK = :iPk')",
        ConfiguracaoEtq(70, 3, 1, 1, 60),
        CampoTextoEtq(701, 0, "CODIGOPRODUTO", 0, 0),
        CampoTextoEtq(702, 10, "NUMERODAETIQUETA", 3, 0),
        CampoTextoEtq(703, 15, "NUMEROTOTALETIQUETAS", 3, 0),
        CampoTextoEtq(704, 20, "QUANTIDADENAETIQUETA", 3, 0),
        CampoTextoEtq(705, 26, "PESOBRUTOETIQUETA", 3, 1),
        ConfiguracaoEtq(80, 4, 3, 184, 400),
        CampoTermicoEtq(801, 10, 15, "SERIENOTAFISCAL"),
        CampoTermicoEtq(802, 40, 15, "NOMECLIENTE"),
        ConfiguracaoEtq(90, 4, 1, 1, 60),
        "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO,"
        " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) values"
        " (901, 90, 0, 0, 'NOMECLIENTE', 1, 0, 0, 0, 0, 'N', 'N', 'N')",
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA) values (2, 2, 'rolo', 8)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, CRIAETIQUETASPELAQTDE) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
    });
    // Each queue is given as a folder and a printer name split by a bar. The names are those of
    // the TIPOIMPRESSORA rows above in capitals: EPSON LX-300 has driver 1 and ROLO driver 8, the
    // difference the last test turns on.
    TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
    Ini.WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    Ini.WriteString("FilasImpressao", "Etiquetas", Amb.Filas / "fila|ROLO");
    // The item form opens with this series already filled in, and ItensDaNota checks it before
    // typing an invoice number.
    Ini.WriteString("Client", "SerieNota", "9030");
    // The reload comes last, once both the CONFIGURACAOGERAL row and the ini keys are written; an
    // earlier one would leave the settings of before in memory.
    RecarregaConfiguracaoLoja();
  }

  // Builds the form through the factory registered for the class name, opens it with key 0 and
  // shows it, since the keys and clicks that follow need a visible form. Classe and T must name
  // the same class, as the cast gives null otherwise. The checks are EXPECT because ASSERT cannot
  // be used in a function that returns a value.
  template <class T>
  std::unique_ptr<T> Abre(const char* Classe) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse(Classe).Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return std::unique_ptr<T>(dynamic_cast<T*>(Tela.release()));
  }
  // A failed ASSERT in a helper returns from the helper alone, so the test goes on after a missing
  // control; the streamed name tells which one it was.
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* B = DriverEtq::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    DriverEtq::Clica(*B);
  }
  // Works as a user does: focus, type, leave. The typed text goes to whatever holds the focus, so
  // the focus must be set first.
  static void Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
    ASSERT_NE(C, nullptr) << Nome;
    Tela.FocusControl(C);
    // The old text is selected so that typing replaces it; without this "501" would be added to a
    // value already there. The lookup combo has a selection call of its own and is tried before
    // the plain edits.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(C))
      Edit->SelectAll();
    DriverEtq::Digita(Texto);
    // Tab moves the focus out of the control, so that the entry is finished before the next field
    // or button is used.
    DriverEtq::Pressiona(Teclas::VK_TAB);
  }
  // The current item's labels as "number:quantity:gross", in order.
  static std::string Etiquetas(TEmissaoEtiquetasNotaFiscal& F) {
    // The walk leaves the dataset past its last label, so a field read right after this call comes
    // from the last one; the copy test uses that to look at label 7. An item without labels gives
    // an empty string.
    TKvClientDataSet& E = F.cdsEtiquetas;
    std::string R;
    for (E.First(); !E.Eof(); E.Next())
      R += (R.empty() ? "" : " ") + E.FieldByName("NumeroDaEtiqueta").AsString() + ":" +
           E.FieldByName("QuantidadeNaEtiqueta").AsString() + ":" + E.FieldByName("PesoBrutoEtiqueta").AsString();
    return R;
  }
  // Moves by keys from the first row, and stops at the end of the list if the code is not there.
  // The focus stays on the item grid, which the Space pressed after this call needs in order to
  // mark the item.
  static void Item(TEmissaoEtiquetasNotaFiscal& F, int Codigo) {
    F.FocusControl(F.DBGItens);
    DriverEtq::Pressiona(Teclas::VK_HOME);
    while (F.cdsItens.FieldByName("CodItem").AsInteger() != Codigo && !F.cdsItens.Eof())
      DriverEtq::Pressiona(Teclas::VK_DOWN);
  }
  // The item form on invoice 501 searched, with the item layout chosen.
  std::unique_ptr<TEmissaoEtiquetasNotaFiscal> ItensDaNota() {
    // The number typed is the invoice's CODIGONOTA, 501, not its key 9101, while the layout is
    // typed by its key. On return the items are loaded and no item has been marked yet.
    auto F = Abre<TEmissaoEtiquetasNotaFiscal>("TEmissaoEtiquetasNotaFiscal");
    EXPECT_EQ(F->DataSet().FieldByName("FK_SerieNota").AsInteger(), 9030);
    Digita(*F, "DbLCBNotaFiscal", "501");
    Digita(*F, "DbLCBConfiguracaoEtiquetas", "70");
    Clica(*F, "BtnConfirma");
    EXPECT_TRUE(F->cdsItens.Active());
    return F;
  }
  // The job's lines that hold a product code, trailing blanks dropped.
  static std::vector<std::string> LinhasDeProduto(const std::string& Job) {
    // Each line is cut from "P0" on, which drops printer control bytes standing before the first
    // label. Lines without a code vanish, so skipped positions cannot be seen here and need a look
    // at the whole job.
    std::vector<std::string> Linhas;
    std::istringstream In(Job);
    for (std::string L; std::getline(In, L, '\n');) {
      while (!L.empty() && (L.back() == ' ' || L.back() == '\r')) L.pop_back();
      if (const size_t P = L.find("P0"); P != std::string::npos) Linhas.push_back(L.substr(P));
    }
    return Linhas;
  }

  // Members are built in this order and destroyed in reverse, so the session exists before the
  // report environment and outlasts it. The forms are locals of the tests and go before both.
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

// Checks the two counting rules on plain values, without the fixture and so without a database or
// a form.
TEST(EtiquetasItensRegras, EtiquetasENovaEtiqueta) {
  const struct {
    const char* Quantidade;
    bool PelaQuantidade;
    int Etiquetas;
  } Marcas[] = {{"3", true, 3},   {"2.7", true, 2},  {"0.4", true, 1},
                {"0", true, 1},   {"3", false, 1},   {"12.000", true, 12}};
  // By unit the count is the whole part of the quantity but at least one: 2.7 gives 2, while 0.4
  // and 0 give 1. Not by unit, any quantity in the table gives 1. "12.000" guards against reading
  // the decimals as thousands.
  for (const auto& C : Marcas) {
    SCOPED_TRACE(std::string(C.Quantidade) + (C.PelaQuantidade ? " S" : " N"));
    EXPECT_EQ(EtiquetasAoMarcarItem(TDecimal::DeTexto(C.Quantidade), C.PelaQuantidade), C.Etiquetas);
  }
  // The arguments are quantity, gross and net weight, in that order throughout the table below.
  const auto Valores = [](const char* Q, const char* B, const char* L) {
    return TValoresEtiqueta{TDecimal::DeTexto(Q), TDecimal::DeTexto(B), TDecimal::DeTexto(L)};
  };
  const TValoresEtiqueta Item = Valores("3", "10", "8");
  // Lancado is the sum over the labels the item already has, and Nova what the next label must
  // start with. Whole: with 1, 4 and 3 held of 3, 10 and 8, the rest is 2, 6 and 5. By unit the
  // quantity is 1 while units are left, but the weight is still all that remains, so the first
  // label takes 10 and the second 0. Holding more than the item gives 0, not a negative.
  const struct {
    const char* Caso;
    TValoresEtiqueta Lancado;
    bool PelaQuantidade;
    TValoresEtiqueta Nova;
  } Novas[] = {
      {"first by unit", Valores("0", "0", "0"), true, Valores("1", "10", "8")},
      {"second by unit", Valores("1", "10", "8"), true, Valores("1", "0", "0")},
      {"all held, by unit", Valores("3", "10", "8"), true, Valores("0", "0", "0")},
      {"first whole", Valores("0", "0", "0"), false, Valores("3", "10", "8")},
      {"second whole", Valores("3", "10", "8"), false, Valores("0", "0", "0")},
      {"part held", Valores("1", "4", "3"), false, Valores("2", "6", "5")},
      {"tenths left exactly", Valores("2.9", "9.7", "7.9"), false, Valores("0.1", "0.3", "0.1")},
      {"more than the item", Valores("4", "12", "9"), false, Valores("0", "0", "0")}};
  // The values are compared as decimals, so 3 less 2.9 has to be exactly 0.1; binary floating
  // point would miss it by a tiny amount.
  for (const auto& C : Novas) {
    SCOPED_TRACE(C.Caso);
    const TValoresEtiqueta N = NovaEtiquetaItem(Item, C.Lancado, C.PelaQuantidade);
    EXPECT_EQ(N.Quantidade, C.Nova.Quantidade) << N.Quantidade.ParaTexto();
    EXPECT_EQ(N.PesoBruto, C.Nova.PesoBruto) << N.PesoBruto.ParaTexto();
    EXPECT_EQ(N.PesoLiquido, C.Nova.PesoLiquido) << N.PesoLiquido.ParaTexto();
  }
}

// The three providers on the real database: the filters of the invoice
// list, one item row per production order (one with none, one for an
// invoice without items) with the customer's code, and the two addresses.
TEST_F(EtiquetasNotaFiscal, ProvedoresDasEtiquetas) {
  // The datasets below keep a pointer to this connection, so it is declared before them and
  // destroyed after them.
  TKvSharedConnection Modulo;
  Modulo.ChildName = "DMImpressaoEtiquetas";
  Modulo.ParentConnection = &DMClient()->SCGeralLoja;
  // FetchParams brings the parameter list from the provider, so it must come before the values are
  // set by name, and opening comes last. Inside this test the name hides the fixture's
  // form-opening Abre.
  const auto Abre = [&](TKvClientDataSet& D, const char* Provedor,
                        const std::vector<std::pair<const char*, TValor>>& P) {
    D.RemoteServer = &Modulo;
    D.ProviderName = Provedor;
    D.FetchParams();
    for (const auto& [Nome, Valor] : P) D.Params.ParamByName(Nome).Value = Valor;
    D.Abre();
  };
  // Fields are joined by colons and rows by a blank. An empty field leaves nothing between its
  // colons, so a run of colons in the expected texts stands for columns without a value.
  const auto Coluna = [](TKvClientDataSet& D, const std::vector<const char*>& Campos) {
    std::string R;
    for (D.First(); !D.Eof(); D.Next()) {
      R += R.empty() ? "" : " ";
      for (size_t I = 0; I < Campos.size(); ++I) R += (I ? ":" : "") + D.FieldByName(Campos[I]).AsString();
    }
    return R;
  };
  // Date zero means no limit. The "series" case passes null values in its place and must find the
  // same rows.
  const TValor Vazia = TValor::Data(TDateTime(0));
  // A zero key switches its filter off. Both date limits include their own day: 502, issued on 3
  // March, is found by "from" and by "to" with that date. The cancelled 504 is listed here too,
  // while the form leaves it out by its date.
  const struct {
    const char* Caso;
    int Serie, Nota, Entidade;
    TValor Inicial, Final;
    const char* Numeros;
  } Filtros[] = {{"all", 0, 0, 0, Vazia, Vazia, "501 502 503 504"},
                 {"series", 9030, 0, 0, TValor(), TValor(), "501 502 503 504"},
                 {"other series", 1, 0, 0, Vazia, Vazia, ""},
                 {"invoice", 0, 9102, 0, Vazia, Vazia, "502"},
                 {"customer", 0, 0, 9010, Vazia, Vazia, "501 502 503 504"},
                 {"other customer", 0, 0, 10, Vazia, Vazia, ""},
                 {"from", 0, 0, 0, TValor::Data(EncodeDate(2026, 3, 3)), Vazia, "502 503 504"},
                 {"to", 0, 0, 0, Vazia, TValor::Data(EncodeDate(2026, 3, 3)), "501 502"}};
  for (const auto& C : Filtros) {
    SCOPED_TRACE(C.Caso);
    TKvClientDataSet D;
    Abre(D, "dspSelEtiquetaCodBarrasNotaFiscal",
         {{"iPkEmpresa", TValor::Inteiro32(1)},
          {"iPkSerieNota", TValor::Inteiro32(C.Serie)},
          {"iPkNota", TValor::Inteiro32(C.Nota)},
          {"iPkEntidade", TValor::Inteiro32(C.Entidade)},
          {"dEmissaoInicial", C.Inicial},
          {"dEmissaoFinal", C.Final}});
    EXPECT_EQ(Coluna(D, {"CodigoNota"}), C.Numeros);
  }
  {
    TKvClientDataSet D;
    Abre(D, "dspSelEtiquetaCodBarrasNotaFiscal",
         {{"iPkEmpresa", TValor::Inteiro32(1)},
          {"iPkSerieNota", TValor::Inteiro32(0)},
          {"iPkNota", TValor::Inteiro32(9101)},
          {"iPkEntidade", TValor::Inteiro32(0)},
          {"dEmissaoInicial", Vazia},
          {"dEmissaoFinal", Vazia}});
    EXPECT_EQ(Coluna(D, {"SerieNotaFiscal", "Pk", "DataEmissao", "NomeCliente", "TotalNotaSaida", "PedidoCliente"}),
              "7:9101:02/03/2026:ANA:100:PED-501");
  }
  // A row ends in the production order's code and date, empty for the items of 9101. The single
  // row of 9103 starts with eight empty columns, from CodItem to CodigoProdutoCliente, and still
  // gives number 503 and series 7. Fractions come out with a comma, so 1.5 reads "1,5".
  const struct {
    int Nota;
    const char* Linhas;
  } Itens[] = {
      {9101, "1:P01:ITEM 1:UM:3:10:8:C-21:501:7:: 2:P02:ITEM 2:DOIS:1:2:1,5:C-21:501:7::"},
      {9102, "1:P01:ITEM 1:UM:2:4:3:C-21:502:7:710:01/02/2026 1:P01:ITEM 1:UM:2:4:3:C-21:502:7:720:02/02/2026"},
      {9103, "::::::::503:7::"}};
  for (const auto& C : Itens) {
    SCOPED_TRACE(C.Nota);
    TKvClientDataSet D;
    Abre(D, "dspEtiquetaItensNotaFiscal", {{"iPkNota", TValor::Inteiro32(C.Nota)}});
    EXPECT_EQ(Coluna(D, {"CodItem", "CodigoProduto", "DescricaoProdutoNota", "DescricaoProduto", "QuantidadeItem",
                         "PesoBruto", "PesoLiquido", "CodigoProdutoCliente", "CodigoNota", "SerieNotaFiscal",
                         "CodigoOP", "DataEmissaoOP"}),
              C.Linhas);
  }
  // Address type 2 fills the Faturamento columns and type 4 the Entrega ones. The two rows differ
  // in street, number, city and postcode, so a swap of the types would show.
  TKvClientDataSet Dados;
  Abre(Dados, "dspDadosEtiquetaNotaFiscalSaida", {{"iPk", TValor::Inteiro32(9101)}});
  EXPECT_EQ(Coluna(Dados, {"CodigoNota", "NomeCliente", "EnderecoFaturamento", "CidadeFaturamento", "EnderecoEntrega",
                           "NumeroEntrega", "CEPEntrega"}),
            "501:ANA:RUA DA COBRANCA:SANTOS:RUA DA ENTREGA:2:11410-000");
}

// With CriaEtiquetasPelaQtde: marking item 1 (3 units, 10 gross) makes
// labels 1 to 3 of 1, the first with the weight; the generator receives one
// label per label with its values, the order and the skip count; three
// positions skipped leave three blank lines before the first label.
TEST_F(EtiquetasNotaFiscal, UmaEtiquetaPorUnidadeESaltoNoInicio) {
  auto F = ItensDaNota();
  Item(*F, 1);
  DriverEtq::Pressiona(Teclas::VK_SPACE);
  EXPECT_TRUE(F->ItemMarcado());
  EXPECT_EQ(Etiquetas(*F), "1:1:10 2:1:0 3:1:0");
  EXPECT_EQ(F->cdsItens.FieldByName("CalcTotalEtiquetas").AsInteger(), 3);
  // The label dataset follows the current item: item 2 is unmarked, so it shows no labels though
  // item 1 still has its three.
  Item(*F, 2);
  EXPECT_EQ(Etiquetas(*F), "");
  Digita(*F, "EdSaltar", "3");
  // The first entry is the generator's set-up, the others one per label. They are taken while the
  // print dialog is open, after the form has handed its rows over and before anything is printed.
  std::vector<std::string> Recebidas;
  // No time passes by itself in a headless run, so the waiting form's timer is fired by hand as
  // the form opens.
  Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverEtq::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Amb.Configura([&](TLibConfigImpressao&) {
    TDMGeradorEtiquetas& G = ObtemGeradorEtiquetas();
    Recebidas.push_back(std::to_string(G.PkConfiguracao) + " " + G.CamposOrdenacao + " " +
                        std::to_string(G.EtiquetasSaltar));
    TKvClientDataSet& B = G.cdsEtiquetasImprimir;
    for (B.First(); !B.Eof(); B.Next())
      Recebidas.push_back(
          B.FieldByName("CODIGOPRODUTO").AsString() + ":" + B.FieldByName("CODITEM").AsString() + ":" +
          B.FieldByName("NUMERODAETIQUETA").AsString() + "/" + B.FieldByName("NUMEROTOTALETIQUETAS").AsString() + ":" +
          B.FieldByName("QUANTIDADENAETIQUETA").AsString() + ":" + B.FieldByName("PESOBRUTOETIQUETA").AsString());
  });
  Clica(*F, "BtnImprime");
  EXPECT_TRUE(Amb.Mensagens().empty());
  EXPECT_EQ(Recebidas, (std::vector<std::string>{"70 CodItem;NumeroDaEtiqueta 3", "P01:1:1/3:1:10", "P01:1:2/3:1:0",
                                                 "P01:1:3/3:1:0"}));
  const std::string Job = Amb.Filas.Trabalho(1);
  EXPECT_EQ(LinhasDeProduto(Job),
            (std::vector<std::string>{"P01         1    3    1    10,0", "P01         2    3    1     0,0",
                                      "P01         3    3    1     0,0"}))
      << Job;
  // The first label on the fourth line of the page, the printer's set-up on the first.
  std::vector<std::string> Linhas;
  // The job is split again without dropping any line, because the three skipped positions are
  // lines without a product code. The size is asserted first, as the fourth line is then read by
  // index.
  std::istringstream In(Job);
  for (std::string L; std::getline(In, L, '\n');) Linhas.push_back(L);
  ASSERT_GE(Linhas.size(), 4u) << Job;
  for (int I = 0; I < 3; ++I) EXPECT_EQ(Linhas[I].find("P0"), std::string::npos) << I << "\n" << Job;
  EXPECT_NE(Linhas[3].find("P01"), std::string::npos) << Job;
  // The labels stay for another print.
  Item(*F, 1);
  // The labels are those of the current item, so item 1 is selected again before they are
  // compared.
  EXPECT_EQ(Etiquetas(*F), "1:1:10 2:1:0 3:1:0");
}

// Without it one label holds the item; an inserted one starts at 0; copying
// label 2 of four three times numbers 5, 6 and 7 with its values; unmarking
// drops the labels and nothing is left to print; "C&ancela" asks first.
TEST_F(EtiquetasNotaFiscal, UmaEtiquetaPorItemCopiaENadaMarcado) {
  // SetUp has already loaded the setting as 'S', so the row is changed and the settings reloaded
  // before the form opens.
  Sessao.Executa({"update CONFIGURACAOGERAL set CRIAETIQUETASPELAQTDE = 'N'"});
  RecarregaConfiguracaoLoja();
  auto F = ItensDaNota();
  Item(*F, 1);
  DriverEtq::Pressiona(Teclas::VK_SPACE);
  EXPECT_EQ(Etiquetas(*F), "1:3:10");
  // Each save starts the next insert, which is cancelled.
  const auto Grava = [&] {
    // Grava serves after an insert and after an edit, so it looks at the dataset's state and
    // cancels only when a new insert is really open.
    Clica(*F, "BtnGravaEtiquetas");
    if (F->cdsEtiquetas.State() == TDataSetState::dsInsert) Clica(*F, "BtnCancelaEtiquetas");
  };
  // Label 1 already holds all 3 units and the whole weight, so each new label starts with the
  // remainder, 3 less 3 and 10 less 10.
  for (int I = 0; I < 3; ++I) {
    Clica(*F, "BtnInclueEtiquetas");
    Grava();
  }
  EXPECT_EQ(Etiquetas(*F), "1:3:10 2:0:0 3:0:0 4:0:0");
  EXPECT_EQ(F->cdsItens.FieldByName("CalcTotalEtiquetas").AsInteger(), 4);
  // Labels 2 to 4 are all "0:0" and could not be told apart, so label 2 gets a note that shows
  // which one was copied. The cursor stays on it for the copy button.
  F->FocusControl(F->DBGEtiquetas);
  DriverEtq::Pressiona(Teclas::VK_HOME);
  DriverEtq::Pressiona(Teclas::VK_DOWN);
  Clica(*F, "BtnAlteraEtiquetas");
  Digita(*F, "DBEObservacaoEtiqueta", "FRAGIL");
  Grava();
  // The handler must be in place before the click, since it is what types the number of copies and
  // closes the dialog that the click opens.
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TAlteraValor&>(Form);
    EXPECT_EQ(D.Caption(), "Qtde Etiquetas a Criar");
    DriverEtq::Digita("3");
    DriverEtq::Clica(*D.BtnConfirma);
  });
  Clica(*F, "BtnCopiaEtiqueta");
  EXPECT_EQ(Etiquetas(*F), "1:3:10 2:0:0 3:0:0 4:0:0 5:0:0 6:0:0 7:0:0");
  // Etiquetas has left the cursor at the end, so this reads the last copy, label 7.
  EXPECT_EQ(F->cdsEtiquetas.FieldByName("ObservacaoEtiqueta").AsString(), "FRAGIL");
  EXPECT_EQ(F->TotalEtiquetas(), 7);
  Item(*F, 1);
  // The same key that marked the item now unmarks it, and its seven labels go with the mark.
  DriverEtq::Pressiona(Teclas::VK_SPACE);
  EXPECT_FALSE(F->ItemMarcado());
  EXPECT_EQ(Etiquetas(*F), "");
  Clica(*F, "BtnImprime");
  EXPECT_EQ(Amb.Mensagens(), (std::vector<std::string>{"Não existem etiquetas para imprimir"}));
  // The answer is queued before the click that asks. "Não" must leave the items open; "Sim" closes
  // them and gives the search panel back.
  Amb.Roteiro.Responde("Não");
  Clica(*F, "BtnCancela");
  EXPECT_TRUE(F->cdsItens.Active());
  Amb.Roteiro.Responde("Sim");
  Clica(*F, "BtnCancela");
  EXPECT_FALSE(F->cdsItens.Active());
  EXPECT_TRUE(F->PanelDados().Enabled());
  EXPECT_EQ(Amb.Mensagens().back(), "Deseja cancelar a operação ?");
  EXPECT_EQ(Amb.Filas.Trabalho(1), "");
}

// The invoice form: every invoice of the period at 1 label and none
// marked; nothing marked refused; a count changed by Enter; a cancelled
// set-up prints nothing and keeps the marks; then the Eltron strips of
// the marked invoices, in series and number order, compared with the
// expected file.
TEST_F(EtiquetasNotaFiscal, EtiquetasPorNotaNaTermica) {
  auto F = Abre<TSelEtiquetaCodBarrasNotasSaida>("TSelEtiquetaCodBarrasNotasSaida");
  EXPECT_EQ(F->Caption(), "Emissão de Etiquetas pelas Notas Fiscais de Saida ");
  // Dates are typed as day, month and year without separators. March leaves out 504, issued on 1
  // April.
  Digita(*F, "EDEmissaoInicial", "01032026");
  Digita(*F, "EDEmissaoFinal", "31032026");
  Digita(*F, "DbLCBConfiguracaoEtiquetas", "80");
  Clica(*F, "BtnConfirma");
  ASSERT_TRUE(F->cdsNotas.Active());
  EXPECT_FALSE(F->PanelDados().Enabled());
  std::string Lista;
  // An unmarked row holds a blank in CalcMarcado, hence two blanks after each last colon: that one
  // and the separator.
  for (F->cdsNotas.First(); !F->cdsNotas.Eof(); F->cdsNotas.Next())
    Lista += F->cdsNotas.FieldByName("CodigoNota").AsString() + ":" +
             F->cdsNotas.FieldByName("CalcQtdEtiquetas").AsString() + ":" +
             F->cdsNotas.FieldByName("CalcMarcado").AsString() + " ";
  EXPECT_EQ(Lista, "501:1:  502:1:  503:1:  ");
  Clica(*F, "BtnImprime");
  EXPECT_EQ(Amb.Mensagens(), (std::vector<std::string>{"Não existem etiquetas para imprimir"}));
  // The keys mark 501, pass over 502 and mark 503. The cursor ends on 503, so the count of 2
  // entered next belongs to that invoice and 501 keeps its single label.
  F->FocusControl(F->DBGNotas);
  DriverEtq::Pressiona(Teclas::VK_HOME);
  DriverEtq::Pressiona(Teclas::VK_SPACE);
  DriverEtq::Pressiona(Teclas::VK_DOWN);
  DriverEtq::Pressiona(Teclas::VK_DOWN);
  DriverEtq::Pressiona(Teclas::VK_SPACE);
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TAlteraValor&>(Form);
    EXPECT_EQ(D.Caption(), "Quantidade");
    DriverEtq::Digita("2");
    DriverEtq::Clica(*D.BtnConfirma);
  });
  DriverEtq::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(F->cdsNotas.FieldByName("CalcQtdEtiquetas").AsInteger(), 2);
  // First print: the set-up dialog is cancelled. No job may reach the queue, the list returns to
  // 501 and its mark is still there, so the second print needs no new marking.
  Amb.Driver.QuandoAbrir(
      [](TCustomForm& Form) { DriverEtq::Clica(*dynamic_cast<TLibConfigImpressao&>(Form).BtnCancela); });
  Clica(*F, "BtnImprime");
  EXPECT_EQ(Amb.Filas.Trabalho(1), "");
  EXPECT_EQ(F->cdsNotas.FieldByName("CodigoNota").AsInteger(), 501);
  EXPECT_TRUE(F->NotaMarcada());
  Amb.Configura([&](TLibConfigImpressao&) {
    Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverEtq::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  });
  Clica(*F, "BtnImprime");
  // Opened as binary so that line ends and control bytes are compared unchanged.
  std::ifstream Esperado(std::string(KV_PASTA_FIXTURES) + "/etiquetas/notas-fiscais-eltron.txt", std::ios::binary);
  ASSERT_TRUE(Esperado) << KV_PASTA_FIXTURES;
  const std::string Job = Amb.Filas.Trabalho(1);
  // Checked on its own because no job at all would equal an empty expected file.
  EXPECT_NE(Job, "");
  EXPECT_EQ(Job, std::string(std::istreambuf_iterator<char>(Esperado), {}));
  EXPECT_FALSE(ObtemGeradorEtiquetas().RelGerador.SemConfiguracao);
  Clica(*F, "BtnCancela");
  EXPECT_FALSE(F->cdsNotas.Active());
  EXPECT_TRUE(F->PanelDados().Enabled());
}

// On a label printer (driver 8, its pages sent through the print service)
// a text layout prints each invoice's labels as it is added, a document per
// invoice (the three of March marked by +); on a text printer (the folder queue), or with a thermal layout,
// one document holds them all.
TEST_F(EtiquetasNotaFiscal, UmDocumentoPorNotaNaImpressoraDeEtiquetas) {
  // NaFila counts jobs in the folder queue and NoServico documents sent to the print service. The
  // same layout 90 gives three documents on the label printer and one job on the text printer;
  // layout 80 gives one document on the label printer.
  const struct {
    const char* Impressora;
    const char* Configuracao;
    int NaFila, NoServico;
  } Casos[] = {{"Etiquetas", "90", 0, 3}, {"Texto", "90", 1, 0}, {"Etiquetas", "80", 0, 1}};
  // Requests pile up over the cases and some carry no document. Those are left out, and each case
  // compares the count after its print with the one taken before.
  const auto Documentos = [&] {
    int N = 0;
    for (const auto& P : Amb.Cups.Pedidos()) N += P.Documento.empty() ? 0 : 1;
    return N;
  };
  // Jobs in the folder queue also add up, so this is the number used by earlier cases. The second
  // case finds its job at 1; the third then expects nothing at 2.
  int Fila = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Impressora) + " " + C.Configuracao);
    const int Servico = Documentos();
    auto F = Abre<TSelEtiquetaCodBarrasNotasSaida>("TSelEtiquetaCodBarrasNotasSaida");
    Digita(*F, "EDEmissaoInicial", "01032026");
    Digita(*F, "EDEmissaoFinal", "31032026");
    Digita(*F, "DbLCBConfiguracaoEtiquetas", C.Configuracao);
    Clica(*F, "BtnConfirma");
    F->FocusControl(F->DBGNotas);
    DriverEtq::Pressiona(TeclaMais);
    // The printer is looked up by its queue name, so the order of the list does not matter.
    // AtualizaImpressora is called after the index is set, to make the dialog take up the new
    // choice before it goes on.
    Amb.Configura([&](TLibConfigImpressao& Config) {
      const auto& Nomes = Config.CBImpressoras->Items();
      Config.CBImpressoras->SetItemIndex(
          static_cast<int>(std::find(Nomes.begin(), Nomes.end(), C.Impressora) - Nomes.begin()));
      Config.AtualizaImpressora();
      Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverEtq::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    });
    Clica(*F, "BtnImprime");
    EXPECT_EQ(Documentos() - Servico, C.NoServico);
    for (int J = 1; J <= C.NaFila; ++J) EXPECT_NE(Amb.Filas.Trabalho(Fila + J), "") << J;
    Fila += C.NaFila;
    EXPECT_EQ(Amb.Filas.Trabalho(Fila + 1), "");
    // The printer object is shared by the cases, so its mode must be back at 0 before the next one
    // prints on another printer.
    EXPECT_EQ(ObtemImpressora().Modo, 0);
  }
}

}  // namespace
