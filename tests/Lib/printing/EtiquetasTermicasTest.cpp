/*
 * Checks the printer commands built for thermal labels in two command languages, Eltron and
 * Datamax, by comparing whole strips of text. A layout, its fields and its items go to
 * TComandosTermicos, and each record then adds a quantity of labels that fill the columns of a
 * strip from left to right. A full strip goes to the callback with its header and copy count,
 * while a partial one stays open for the next record or for Finaliza. Saida collects what was
 * sent, and the small builders below supply layouts, fields and records with known positions.
 */
#include "Lib/printing/EtiquetasTermicas.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// Starts every Eltron strip. A Q line with height and gap follows it when either is set.
const std::string CabecalhoEltron = "\r\nN\r\nJF\r\nD7\r\nS2\r\n";
// Starts every Datamax strip. Height and gap add nothing here, unlike in Eltron.
const std::string CabecalhoDatamax = "\x02L\r\n\x02m\r\n\x02Q\r\n" "H07\r\nD11\r\n";

// The strips sent, each as the printer receives it.
struct Saida {
  // In the order of sending. Strips that are alike arrive as one entry with a copy count in its
  // trailer, so the size is not the number of strips printed.
  std::vector<std::string> Tiras;
  TComandosTermicos::TEnvio Envio() {
    // The callback keeps a pointer to this object, so a Saida must outlive the TComandosTermicos
    // that uses it and must not be moved.
    return [this](const std::string& T) { Tiras.push_back(T); };
  }
};

// Makes a record out of a map, copied into the function so that a temporary can be passed. The
// values are expressions, not plain text: a string carries its own quotes, as in "PECA A", and a
// bare 12.5 is a number. An unknown name gives an empty text.
TMacroMetodo Linha(std::map<std::string, std::string> Valores) {
  return [Valores](const std::string& Nome) {
    const auto I = Valores.find(Nome);
    return I == Valores.end() ? std::string() : I->second;
  };
}

TLayoutTermico Layout(int Padrao, int Colunas = 1) {
  TLayoutTermico L;
  L.FK_PadraoEtiqueta = Padrao;
  L.Colunas = Colunas;
  return L;
}

// The fixed row 10 and column 15 appear in the expected commands as A015,10 for Eltron and
// 00100015 for Datamax. The default expression is the name that UmaEtiqueta fills in.
TCampoTermico Campo(int Formato, const std::string& Expressao = "VALOR") {
  TCampoTermico C;
  C.Expressao = Expressao;
  C.FK_FormatoImpressaoCampo = Formato;
  C.Linha = 10;
  C.Coluna = 15;
  return C;
}

// One label of one column: the whole strip sent.
std::string UmaEtiqueta(int Padrao, std::vector<TCampoTermico> Campos, std::vector<TItemTermico> Itens,
                        const std::string& Valor) {
  // With a single column one label completes the strip, so exactly one is expected. The value is
  // put between quotes as it stands, even when it contains quotes itself.
  Saida S;
  TComandosTermicos T(Layout(Padrao), std::move(Campos), std::move(Itens), S.Envio());
  T.AdicionaRegistro(1, Linha({{"VALOR", "\"" + Valor + "\""}}));
  T.Finaliza();
  EXPECT_EQ(S.Tiras.size(), 1u);
  return S.Tiras.empty() ? std::string() : S.Tiras[0];
}

// Seven labels in three columns make two full strips, sent once with P2, and one label left over
// in the first column. Two labels of the next record complete that strip, which goes out with P1.
// The columns lie at 15, 15 + 272 = 287 and 15 + 2 * 272 = 559.
TEST(EtiquetasTermicas, TirasCompletasSaemComQuantidadeEASobraFicaAbertaParaOProximoRegistro) {
  TLayoutTermico L = Layout(PadraoEtiquetaEltron, 3);
  L.Largura = 272;
  L.Altura = 200;
  L.EspacoEntreCarreiras = 24;
  TCampoTermico Nome = Campo(1, "NOME");
  Nome.Fonte = 2;
  Saida S;
  TComandosTermicos T(L, {Nome}, {}, S.Envio());
  const std::string H = CabecalhoEltron + "Q200,24\r\n";
  const auto Rotulo = [](const std::string& X, const std::string& V) {
    return "A" + X + ",10,0,2,1,1,N,\"" + V + "\"\r\n";
  };

  T.AdicionaRegistro(7, Linha({{"NOME", "\"PECA A\""}}));
  ASSERT_EQ(S.Tiras.size(), 1u);
  EXPECT_EQ(S.Tiras[0], H + Rotulo("015", "PECA A") + Rotulo("287", "PECA A") + Rotulo("559", "PECA A") + "P2\r\n");
  // The open strip can be read before it is sent: it has the header and its labels so far, but no
  // trailer.
  EXPECT_EQ(T.ComandosTermicos(), H + Rotulo("015", "PECA A"));

  T.AdicionaRegistro(2, Linha({{"NOME", "\"PECA B\""}}));
  ASSERT_EQ(S.Tiras.size(), 2u);
  EXPECT_EQ(S.Tiras[1], H + Rotulo("015", "PECA A") + Rotulo("287", "PECA B") + Rotulo("559", "PECA B") + "P1\r\n");
  EXPECT_TRUE(T.ComandosTermicos().empty());
  // Nothing is open after the second strip, so finishing must not send an empty one.
  T.Finaliza();
  EXPECT_EQ(S.Tiras.size(), 2u);
}

TEST(EtiquetasTermicas, CabecalhosETrailers) {
  struct Caso {
    const char* Nome;
    int Padrao;
    int Altura, Espaco, Quantidade;
    std::string Esperado;
  };
  // With no fields or items, only header and trailer remain. One column makes the quantity equal
  // to the copy count: 4 is written as P4 in Eltron, and 12 as Q0012, padded to four digits, in
  // Datamax.
  const Caso Casos[] = {
      {"Eltron sem altura nem espaço: sem linha Q", PadraoEtiquetaEltron, 0, 0, 1, CabecalhoEltron + "P1\r\n"},
      {"Eltron só com espaço", PadraoEtiquetaEltron, 0, 16, 4, CabecalhoEltron + "Q0,16\r\nP4\r\n"},
      {"Datamax de 12", PadraoEtiquetaDatamax, 300, 20, 12, CabecalhoDatamax + "Q0012\r\nE\r\n"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TLayoutTermico L = Layout(C.Padrao);
    L.Altura = C.Altura;
    L.EspacoEntreCarreiras = C.Espaco;
    Saida S;
    TComandosTermicos T(L, {}, {}, S.Envio());
    T.AdicionaRegistro(C.Quantidade, Linha({}));
    T.Finaliza();
    ASSERT_EQ(S.Tiras.size(), 1u);
    EXPECT_EQ(S.Tiras[0], C.Esperado);
  }
}

TEST(EtiquetasTermicas, ComandosDosCamposPorFormato) {
  struct Caso {
    const char* Nome;
    int Padrao;
    TCampoTermico Campo;
    std::string Valor;
    std::string Esperado;  // between the header and the trailer
  };
  // Changes a copy of the field and returns it, so that a case can set its few extra properties
  // inside the table.
  const auto Com = [](TCampoTermico C, auto Ajusta) {
    Ajusta(C);
    return C;
  };
  // Eltron turns a rotation of 90 into 1 and 270 into 3, and 45 prints unrotated; Datamax counts
  // from 1, so 270 becomes 4. Format 2 picks its code by length, E80 for 8 digits and E30 for 13.
  // In Datamax a capital letter means a readable barcode and a small one a bare barcode, and
  // widths are base 36 digits: 12 and 3 give C3. The last three cases expect no command, yet the
  // strip still goes out.
  const Caso Casos[] = {
      {"Eltron texto girado e reverso", PadraoEtiquetaEltron,
       Com(Campo(1), [](TCampoTermico& C) { C.Rotacao = 90; C.Fonte = 3; C.Reverso = true; }), "X",
       "A015,10,1,3,1,1,R,\"X\"\r\n"},
      {"Eltron texto de várias linhas numa linha só", PadraoEtiquetaEltron,
       Com(Campo(8), [](TCampoTermico& C) { C.Rotacao = 45; }), "LINHA 1\r\nLINHA 2",
       "A015,10,0,2,1,1,N,\"LINHA 1 LINHA 2\"\r\n"},
      {"Eltron aspas e barra escapadas", PadraoEtiquetaEltron, Campo(1), "PARAFUSO 1/2\" A\\B",
       "A015,10,0,2,1,1,N,\"PARAFUSO 1/2\\\" A\\\\B\"\r\n"},
      {"Datamax texto", PadraoEtiquetaDatamax, Com(Campo(1), [](TCampoTermico& C) { C.SubtipoFonte = 5; }), "X",
       "121100500100015X\r\n"},
      {"Datamax aspas e barra como escritas, controles removidos", PadraoEtiquetaDatamax,
       Com(Campo(1), [](TCampoTermico& C) { C.Rotacao = 180; }), "A\"1/2\tB\\", "3211000" "00100015A\"1/2B\\\r\n"},
      {"Eltron EAN de 8", PadraoEtiquetaEltron,
       Com(Campo(2), [](TCampoTermico& C) { C.LarguraBarraFina = 2; C.LarguraBarraLarga = 5; C.Altura = 50; C.CodBarrasVisivel = true; }),
       "12345670", "B015,10,0,E80,2,5,50,B,\"12345670\"\r\n"},
      {"Eltron EAN de 13", PadraoEtiquetaEltron,
       Com(Campo(2), [](TCampoTermico& C) { C.LarguraBarraFina = 2; C.LarguraBarraLarga = 5; C.Altura = 50; }),
       "7891234567895", "B015,10,0,E30,2,5,50,N,\"7891234567895\"\r\n"},
      {"Eltron UPC", PadraoEtiquetaEltron, Campo(3), "012345678905", "B015,10,0,UA0,0,0,0,N,\"012345678905\"\r\n"},
      {"Eltron Code 39", PadraoEtiquetaEltron, Campo(4), "AB12", "B015,10,0,3,0,0,0,N,\"AB12\"\r\n"},
      {"Eltron Code 128", PadraoEtiquetaEltron, Com(Campo(5), [](TCampoTermico& C) { C.Rotacao = 270; }), "ab12",
       "B015,10,3,1,0,0,0,N,\"ab12\"\r\n"},
      {"Eltron 2 de 5", PadraoEtiquetaEltron, Campo(6), "1234", "B015,10,0,2,0,0,0,N,\"1234\"\r\n"},
      {"Eltron PostNet", PadraoEtiquetaEltron, Campo(7), "12345", "B015,10,0,P,0,0,0,N,\"12345\"\r\n"},
      {"Datamax EAN de 8 visível", PadraoEtiquetaDatamax,
       Com(Campo(2), [](TCampoTermico& C) { C.LarguraBarraFina = 2; C.LarguraBarraLarga = 5; C.Altura = 50; C.CodBarrasVisivel = true; }),
       "12345670", "1G5205000100015" "12345670\r\n"},
      {"Datamax EAN de 13", PadraoEtiquetaDatamax,
       Com(Campo(2), [](TCampoTermico& C) { C.LarguraBarraFina = 2; C.LarguraBarraLarga = 5; C.Altura = 50; }),
       "7891234567895", "1f5205000100015" "7891234567895\r\n"},
      {"Datamax larguras 12 e 3 em base 36", PadraoEtiquetaDatamax,
       Com(Campo(5), [](TCampoTermico& C) { C.Rotacao = 270; C.LarguraBarraLarga = 12; C.LarguraBarraFina = 3; C.Altura = 80; C.CodBarrasVisivel = true; }),
       "ABC123", "4EC308000100015ABC123\r\n"},
      {"Datamax UPC, 39, 2 de 5 e PostNet", PadraoEtiquetaDatamax, Campo(3), "012345678905",
       "1b0000000100015012345678905\r\n"},
      {"Datamax Code 39", PadraoEtiquetaDatamax, Campo(4), "AB12", "1a0000000100015AB12\r\n"},
      {"Datamax 2 de 5", PadraoEtiquetaDatamax, Campo(6), "1234", "1d00000001000151234\r\n"},
      {"Datamax PostNet", PadraoEtiquetaDatamax, Com(Campo(7), [](TCampoTermico& C) { C.CodBarrasVisivel = true; }),
       "12345", "1P000000010001512345\r\n"},
      {"Eltron PDF417", PadraoEtiquetaEltron,
       Com(Campo(9), [](TCampoTermico& C) { C.Comprimento = 3; C.Altura = 10; C.Rotacao = 180; }), "DADOS",
       "b15,10,P,3,10,0,0,p000,000,00,0,1,6,4,0,0,2,\"DADOS\"\r\n"},
      {"Datamax PDF417", PadraoEtiquetaDatamax,
       Com(Campo(9), [](TCampoTermico& C) { C.Comprimento = 11; C.Altura = 12; }), "DADOS",
       "1zBC00000100015F0000000DADOS\r\n"},
      {"código de barras só de zeros", PadraoEtiquetaEltron, Campo(2), "0000", ""},
      {"código de barras em branco", PadraoEtiquetaDatamax, Campo(4), "   ", ""},
      {"formato fora de 1 a 9", PadraoEtiquetaEltron, Campo(0), "X", ""},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // The language decides both the header and the trailer around the expected command.
    const bool Eltron = C.Padrao == PadraoEtiquetaEltron;
    EXPECT_EQ(UmaEtiqueta(C.Padrao, {C.Campo}, {}, C.Valor),
              (Eltron ? CabecalhoEltron : CabecalhoDatamax) + C.Esperado + (Eltron ? "P1\r\n" : "Q0001\r\nE\r\n"));
  }
}

// The margin and the column shift add up for fields and items alike: the field goes to 15 + 10 =
// 25 and then 25 + 272 = 297, the line to 5 + 10 = 15 and then 287. Vertical positions do not
// move. Each label writes its fields before its items, and the strip is complete before the next
// column's label only in that order.
TEST(EtiquetasTermicas, PosicaoNaTiraDeslocaCamposEItens) {
  TLayoutTermico L = Layout(PadraoEtiquetaEltron, 2);
  L.Largura = 272;
  L.MargemEsquerda = 10;
  TCampoTermico C = Campo(1);
  TItemTermico Linha3;
  Linha3.FK_TipoImagem = 3;
  Linha3.Esquerda = 5;
  Linha3.Topo = 7;
  Linha3.Largura = 100;
  Linha3.EspessuraLinha = 2;
  Saida S;
  TComandosTermicos T(L, {C}, {Linha3}, S.Envio());
  T.AdicionaRegistro(2, Linha({{"VALOR", "\"V\""}}));
  // Two labels fill the two columns, so the strip is sent without a call to Finaliza.
  ASSERT_EQ(S.Tiras.size(), 1u);
  EXPECT_EQ(S.Tiras[0], CabecalhoEltron + "A025,10,0,2,1,1,N,\"V\"\r\nLO15,7,100,2\r\n" +
                            "A297,10,0,2,1,1,N,\"V\"\r\nLO287,7,100,2\r\nP1\r\n");
}

// One item with the same measures is tried as each type. Type 1 names its picture by the key, 42
// giving I0000042. A line takes its length from Largura in type 3 and from Altura in type 4.
// Eltron boxes end at the opposite corner, 30 + 100 = 130 and 20 + 60 = 80 for type 6, where
// Datamax gives the sizes; type 5 uses the height for both sides, hence 30 + 60 = 90.
TEST(EtiquetasTermicas, ComandosDosItensPorTipo) {
  TItemTermico Base;
  Base.Pk = 42;
  Base.Topo = 20;
  Base.Esquerda = 30;
  Base.Largura = 100;
  Base.Altura = 60;
  Base.EspessuraLinha = 3;
  struct Caso {
    int Tipo;
    std::string Eltron, Datamax;
  };
  const Caso Casos[] = {
      {1, "GG030,20,\"I0000042\"\r\n", "1Y1100000200030I0000042\r\n"},
      {2, "", ""},
      {3, "LO30,20,100,3\r\n", "1X11000" "00200030l01000003\r\n"},
      {4, "LO30,20,3,60\r\n", "1X11000" "00200030l00030060\r\n"},
      {5, "X30,20,3,90,80\r\n", "1X11000" "00200030b0060006000030003\r\n"},
      {6, "X30,20,3,130,80\r\n", "1X11000" "00200030b0100006000030003\r\n"},
      {7, "", ""},
      {8, "", ""},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    TItemTermico I = Base;
    I.FK_TipoImagem = C.Tipo;
    EXPECT_EQ(UmaEtiqueta(PadraoEtiquetaEltron, {}, {I}, ""), CabecalhoEltron + C.Eltron + "P1\r\n");
    EXPECT_EQ(UmaEtiqueta(PadraoEtiquetaDatamax, {}, {I}, ""), CabecalhoDatamax + C.Datamax + "Q0001\r\nE\r\n");
  }
}

// A field's expression must give text. The bare 12.5 is a number, so adding the record throws, and
// the message quotes the expression.
TEST(EtiquetasTermicas, FormulaNumericaParaAImpressaoEAsTirasEnviadasFicam) {
  Saida S;
  TComandosTermicos T(Layout(PadraoEtiquetaEltron, 2), {Campo(1, "PRECO")}, {}, S.Envio());
  T.AdicionaRegistro(2, Linha({{"PRECO", "\"9,90\""}}));
  ASSERT_EQ(S.Tiras.size(), 1u);
  try {
    T.AdicionaRegistro(3, Linha({{"PRECO", "12.5"}}));
    FAIL() << "sem falha";
  } catch (const EKvInterpretador& E) {
    EXPECT_NE(std::string(E.what()).find("Não é expressão caractere: 12.5"), std::string::npos) << E.what();
  }
  // Three labels in two columns would have completed another strip, so a count still at 1 shows
  // that the failure came before any sending.
  EXPECT_EQ(S.Tiras.size(), 1u);
}

TEST(EtiquetasTermicas, SemColunasRecusaAntesDeEnviar) {
  Saida S;
  // The constructor itself refuses a layout with no columns, so no record can be added to it.
  EXPECT_THROW(TComandosTermicos(Layout(PadraoEtiquetaDatamax, 0), {}, {}, S.Envio()), std::runtime_error);
  EXPECT_TRUE(S.Tiras.empty());
}

TEST(EtiquetasTermicas, QuantidadeAbaixoDeUmNaoMudaATira) {
  Saida S;
  TComandosTermicos T(Layout(PadraoEtiquetaEltron, 3), {Campo(1)}, {}, S.Envio());
  T.AdicionaRegistro(1, Linha({{"VALOR", "\"A\""}}));
  // One label of three leaves the strip open, so its text can be compared before and after the
  // record with quantity 0, whose value B must not appear.
  const std::string Aberta = T.ComandosTermicos();
  T.AdicionaRegistro(0, Linha({{"VALOR", "\"B\""}}));
  EXPECT_EQ(T.ComandosTermicos(), Aberta);
  EXPECT_TRUE(S.Tiras.empty());
}

}  // namespace
