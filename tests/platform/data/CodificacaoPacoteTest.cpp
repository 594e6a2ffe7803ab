/*
 * Checks the binary form of data packets and deltas by encoding values, decoding the bytes and
 * comparing the result with what went in. One sample packet with extreme values feeds the round
 * trips, the row-by-row writer and the dataset reading. Deltas are built by hand, with details
 * nested under their masters. The later tests assemble raw bytes through small helpers, so that
 * counts, sizes and depths no encoder would write can reach the decoders, which must refuse them
 * with EDatabaseError. Near those refusals stand accepted cases, which pin the limit from both
 * sides.
 */
#include "platform/data/CodificacaoPacote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "tests/platform/data/ProvedorTeste.h"

namespace {

// The order of the columns is the order of the values in both rows, and other tests index into it:
// a column added here needs a value at the same place in each row. The first row gathers the low
// extremes, the second the high ones and the nulls.
TPacoteDados PacoteDeTodosOsTipos() {
  TPacoteDados P;
  P.Campos = {Coluna("PK", TFieldType::ftInteger),       Coluna("PEQUENO", TFieldType::ftSmallint),
              Coluna("GRANDE", TFieldType::ftLargeint),  Coluna("REAL", TFieldType::ftFloat),
              Coluna("MOEDA", TFieldType::ftCurrency),   Coluna("QTDE", TFieldType::ftBCD, 6),
              Coluna("DATA", TFieldType::ftDate),        Coluna("HORA", TFieldType::ftTime),
              Coluna("MOMENTO", TFieldType::ftDateTime), Coluna("ATIVO", TFieldType::ftBoolean),
              Coluna("NOME", TFieldType::ftString, 20),  Coluna("OBS", TFieldType::ftMemo),
              Coluna("FOTO", TFieldType::ftBlob)};
  P.Campos[0].Required = true;
  // Precision, Required and ReadOnly are each set on a different column, so a codec that drops one
  // or mixes them up shows in the comparison of definitions.
  P.Campos[5].Precision = 18;
  P.Campos[10].ReadOnly = true;
  // Days before 30/12/1899 are negative, while the fraction still counts forward within the day by
  // its magnitude. The time is therefore subtracted: adding it would give another moment, not
  // 15/03/1850 13:45:30.250.
  const TDateTime Antigo = EncodeDate(1850, 3, 15) - EncodeTime(13, 45, 30, 250);
  // The empty text is a value and must not come back as null. The bytes of FOTO begin with a zero,
  // so their length is given explicitly; without it the string would end up empty.
  P.Linhas.push_back(
      {{TValor::Inteiro32(INT32_MIN), TValor::Inteiro16(INT16_MIN), TValor::Inteiro64(INT64_MIN),
        TValor::Real(0.1), TValor::Decimal(TDecimal(INT64_MIN, 4)),
        TValor::Decimal(TDecimal::DeTexto("123456789012.345678")), TValor::Data(EncodeDate(1600, 2, 29)),
        TValor::Hora(EncodeTime(23, 59, 59, 999)), TValor::DataHora(Antigo), TValor::Booleano(false),
        TValor::Texto(""), TValor::Texto("ação\nçà"), TValor::Bytes(std::string("\0\xff\x01", 3))},
       {}});
  // The date 29/12/1899 is day -1, just below day zero, and the time 0 is midnight, which must
  // stay distinct from null. The last three columns are null.
  P.Linhas.push_back(
      {{TValor::Inteiro32(INT32_MAX), TValor::Inteiro16(INT16_MAX), TValor::Inteiro64(INT64_MAX),
        TValor::Real(-1.7976931348623157e308), TValor::Decimal(TDecimal(INT64_MAX, 4)),
        TValor::Decimal(TDecimal::DeTexto("-0.000001")), TValor::Data(EncodeDate(1899, 12, 29)),
        TValor::Hora(0), TValor::DataHora(EncodeDate(2024, 2, 29) + EncodeTime(0, 0, 0, 1)),
        TValor::Booleano(true), TValor(), TValor(), TValor()},
       {}});
  P.Fim = false;
  return P;
}

}  // namespace

// The same packet as written whole, its count of rows in the room of the
// limit (groups past its value zero).
TEST(CodificacaoPacote, EscritaLinhaALinhaDaOMesmoPacote) {
  const TPacoteDados Pacote = PacoteDeTodosOsTipos();
  for (const bool Fim : {false, true}) {
    SCOPED_TRACE(Fim);
    TEscritaPacote Escrita(Pacote.Campos, TamanhoMaximoPacote);
    for (const TLinhaPacote& L : Pacote.Linhas) Escrita.Adiciona(L);
    TPacoteDados Esperado = Pacote;
    Esperado.Fim = Fim;
    const std::string Escrito = Escrita.Termina(Fim);
    // Two rows need one byte when the count is written in its shortest form. The writer reserves
    // the count before it knows the rows, with room for what TamanhoMaximoPacote could hold: four
    // bytes of seven bits each, hence three more.
    EXPECT_EQ(Escrito.size(), CodificaPacote(Esperado).size() + 3);
    // Encoding the decoded packet again brings the count back to its shortest form, so the two
    // byte strings can be compared whole.
    EXPECT_EQ(CodificaPacote(DecodificaPacote(Escrito)), CodificaPacote(Esperado));
    // From the values alone.
    TEscritaPacote Valores(Pacote.Campos, TamanhoMaximoPacote);
    for (const TLinhaPacote& L : Pacote.Linhas) Valores.Adiciona(L.Valores);
    EXPECT_EQ(Valores.Termina(Fim), Escrito);
  }
  TEscritaPacote Vazio(Pacote.Campos, TamanhoMaximoPacote);
  EXPECT_TRUE(DecodificaPacote(Vazio.Termina(true)).Linhas.empty());
}

// A packet of exactly its limit is written; one more byte is refused at the row that passes it.
TEST(CodificacaoPacote, EscritaParaNoLimite) {
  const TPacoteDados Pacote = PacoteDeTodosOsTipos();
  // The limit also decides the room kept for the row count. Measuring under TamanhoMaximoPacote
  // would count a wider room than the tight writers below use, and the measured size would not be
  // their exact limit.
  TEscritaPacote Medida(Pacote.Campos, 1000);
  for (const TLinhaPacote& L : Pacote.Linhas) Medida.Adiciona(L);
  const size_t Tamanho = Medida.Termina(true).size();
  for (const size_t Limite : {Tamanho, Tamanho - 1}) {
    SCOPED_TRACE(Limite);
    TEscritaPacote Escrita(Pacote.Campos, Limite);
    Escrita.Adiciona(Pacote.Linhas[0]);
    if (Limite == Tamanho) {
      Escrita.Adiciona(Pacote.Linhas[1]);
      EXPECT_EQ(Escrita.Termina(true).size(), Tamanho);
      continue;
    }
    // Caught by hand because the message is checked as well as the type. The failure added after
    // the call is reached only if the row was accepted.
    try {
      Escrita.Adiciona(Pacote.Linhas[1]);
      ADD_FAILURE() << "passou do limite";
    } catch (const EDatabaseError& E) {
      EXPECT_STREQ(E.what(), MensagemPacoteGrande);
    }
  }
}

TEST(CodificacaoPacote, IdaEVoltaGuardaCadaTipoExatamente) {
  const TPacoteDados Original = PacoteDeTodosOsTipos();
  const TPacoteDados Lido = DecodificaPacote(CodificaPacote(Original));
  EXPECT_FALSE(Lido.Fim);
  // Stops the test here on a mismatch, since the loop indexes the decoded columns by the
  // original's count.
  ASSERT_EQ(Lido.Campos.size(), Original.Campos.size());
  for (size_t C = 0; C < Original.Campos.size(); ++C) {
    SCOPED_TRACE(Original.Campos[C].Name);
    EXPECT_EQ(Lido.Campos[C].Name, Original.Campos[C].Name);
    EXPECT_EQ(Lido.Campos[C].DataType, Original.Campos[C].DataType);
    EXPECT_EQ(Lido.Campos[C].Size, Original.Campos[C].Size);
    EXPECT_EQ(Lido.Campos[C].Precision, Original.Campos[C].Precision);
    EXPECT_EQ(Lido.Campos[C].Required, Original.Campos[C].Required);
    EXPECT_EQ(Lido.Campos[C].ReadOnly, Original.Campos[C].ReadOnly);
    for (size_t L = 0; L < Original.Linhas.size(); ++L) {
      const TValor& A = Original.Linhas[L].Valores[C];
      const TValor& B = Lido.Linhas[L].Valores[C];
      EXPECT_TRUE(A == B) << "linha " << L;
      // Decimals of different scales can be equal, as 1.50 and 1.5 are, so the scale is compared
      // on its own.
      if (A.Tipo() == TTipoValor::Decimal) {
        EXPECT_EQ(B.ComoDecimal().Escala(), A.ComoDecimal().Escala());
      }
    }
  }
}

TEST(CodificacaoPacote, OsCamposLeemOsValoresDoPacote) {
  TClientDataSet DataSet;
  DataSet.SetData(DecodificaPacote(CodificaPacote(PacoteDeTodosOsTipos())));
  // What the first row shows through the fields. Times are cut to the second, not rounded:
  // 23:59:59.999 reads 23:59:59.
  const struct {
    const char* Campo;
    const char* Texto;
  } Casos[] = {
      {"PK", "-2147483648"},
      {"GRANDE", "-9223372036854775808"},
      {"REAL", "0,1"},
      {"QTDE", "123456789012,345678"},
      {"DATA", "29/02/1600"},
      {"HORA", "23:59:59"},
      {"MOMENTO", "15/03/1850 13:45:30"},
      {"ATIVO", "False"},
      {"NOME", ""},
      {"OBS", "ação\nçà"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo);
    EXPECT_EQ(DataSet.FieldByName(C.Campo).AsString(), C.Texto);
  }
  // An empty text and a null both read as "", so only IsNull tells the first row's NOME from the
  // second's.
  EXPECT_FALSE(DataSet.FieldByName("NOME").IsNull());
  EXPECT_EQ(DataSet.FieldByName("QTDE").AsBCD().Escala(), 6);
  EXPECT_EQ(DataSet.FieldByName("MOEDA").AsCurrency().Unidades(), INT64_MIN);
  EXPECT_TRUE(DataSet.FieldByName("PK").Required);
  EXPECT_TRUE(DataSet.FieldByName("NOME").ReadOnly);
  DataSet.Next();
  EXPECT_TRUE(DataSet.FieldByName("NOME").IsNull());
  EXPECT_EQ(DataSet.FieldByName("QTDE").AsString(), "-0,000001");
  // The stored millisecond is still there though the default format leaves it out; the format with
  // zzz below brings it back.
  EXPECT_EQ(DataSet.FieldByName("MOMENTO").DisplayText(), "29/02/2024 00:00:00");
  DataSet.FieldByName("MOMENTO").DisplayFormat = "dd/mm/yyyy hh:nn:ss.zzz";
  EXPECT_EQ(DataSet.FieldByName("MOMENTO").DisplayText(), "29/02/2024 00:00:00.001");
}

TEST(CodificacaoPacote, DatasEHorasVoltamAoMesmoValor) {
  // The range runs past both ends of the years 1 to 9999 and covers negative days, where the
  // fraction works the other way. The last millisecond of the day is the one that careless
  // rounding would push into the next.
  for (int Dia = -700000; Dia <= 3000000; Dia += 9973) {
    for (const int Ms : {0, 1, 499, 43200000, 86399999}) {
      const TDateTime Valor = ComponheDataHora({Dia, Ms});
      std::string Bytes;
      EscreveValor(Bytes, TValor::DataHora(Valor));
      std::string_view Leitura = Bytes;
      const TValor Lido = LeValor(Leitura);
      // Exact equality, with no tolerance: the value read must be the very same number. Asserting
      // stops at the first bad day instead of reporting hundreds.
      ASSERT_EQ(Lido.ComoDataHora(), Valor) << Dia << " " << Ms;
      ASSERT_EQ(DecompoeDataHora(Valor).Dia, Dia);
      ASSERT_EQ(DecompoeDataHora(Valor).Milissegundo, Ms);
    }
  }
}

TEST(CodificacaoPacote, DeltaComDetalhesAninhados) {
  TDelta D;
  D.Campos = {Coluna("PK", TFieldType::ftInteger), Coluna("QItens", TFieldType::ftDataSet)};
  D.Campos[1].ChildDefs = {Coluna("PK", TFieldType::ftInteger), Coluna("FK_PEDIDO", TFieldType::ftInteger)};
  // The master's PK pairs by position with the detail's FK_PEDIDO; both lists travel with the
  // column definition.
  D.Campos[1].CamposMestre = {"PK"};
  D.Campos[1].CamposDetalhe = {"FK_PEDIDO"};
  // An inserted row has only new values, a deleted one only original values. The side left empty
  // must come back empty, not as a row of nulls.
  TLinhaDelta Item{1, TUpdateStatus::usInserted, {}, {TValor::Inteiro32(7), TValor::Inteiro32(1)}, {}};
  TLinhaDelta Excluido{2, TUpdateStatus::usDeleted, {TValor::Inteiro32(5), TValor::Inteiro32(1)}, {}, {}};
  // The master itself did not change, but it is sent to carry its changed details. Its nested
  // column holds a null; the detail rows travel in the last member, one list for each nested
  // column.
  D.Linhas.push_back(
      {3, TUpdateStatus::usUnmodified, {TValor::Inteiro32(1), TValor()}, {}, {{Item, Excluido}}});
  D.Linhas.push_back({4,
                      TUpdateStatus::usModified,
                      {TValor::Inteiro32(2), TValor()},
                      {TValor::Inteiro32(9), TValor()},
                      {{}}});
  const TDelta Lido = DecodificaDelta(CodificaDelta(D));
  ASSERT_EQ(Lido.Linhas.size(), 2u);
  EXPECT_EQ(Lido.Campos[1].CamposDetalhe, std::vector<std::string>{"FK_PEDIDO"});
  const TLinhaDelta& Mestre = Lido.Linhas[0];
  EXPECT_EQ(Mestre.Id, 3);
  EXPECT_EQ(Mestre.Status, TUpdateStatus::usUnmodified);
  EXPECT_TRUE(Mestre.Novos.empty());
  ASSERT_EQ(Mestre.Aninhados.size(), 1u);
  ASSERT_EQ(Mestre.Aninhados[0].size(), 2u);
  EXPECT_TRUE(Mestre.Aninhados[0][0].Novos[0] == TValor::Inteiro32(7));
  EXPECT_TRUE(Mestre.Aninhados[0][0].Originais.empty());
  EXPECT_EQ(Mestre.Aninhados[0][1].Status, TUpdateStatus::usDeleted);
  EXPECT_TRUE(Mestre.Aninhados[0][1].Originais[0] == TValor::Inteiro32(5));
  EXPECT_TRUE(Lido.Linhas[1].Originais[0] == TValor::Inteiro32(2));
  EXPECT_TRUE(Lido.Linhas[1].Novos[0] == TValor::Inteiro32(9));
}

TEST(CodificacaoPacote, RecusaBytesQueNaoSaoPacote) {
  const std::string Bom = CodificaPacote(PacoteDeTodosOsTipos());
  std::string VersaoNova = Bom;
  // The byte after the four letters of the mark is the version, 1 in what is written today.
  VersaoNova[4] = 2;
  // In order: nothing, the mark alone, one byte missing, one byte left over, a wrong mark, and a
  // well-formed delta given to the packet reader.
  const std::string Casos[] = {
      "", "KVDP", Bom.substr(0, Bom.size() - 1), Bom + "x", "XXXX" + Bom.substr(4), CodificaDelta(TDelta{})};
  for (const std::string& Bytes : Casos) {
    SCOPED_TRACE(Bytes.size());
    EXPECT_THROW(DecodificaPacote(Bytes), EDatabaseError);
  }
  EXPECT_THROW(DecodificaPacote(VersaoNova), EDatabaseError);
}

namespace {

using namespace std::string_literals;

// The header of a packet (kind 1) or a delta (kind 2) of hand-made bytes.
std::string Cabecalho(char Tipo) { return std::string("KVDP\x01", 5) + Tipo + '\0'; }

// A column definition: a one-letter name, the type, size and precision 0, no attributes.
std::string Def(char Tipo) { return std::string("\x01" "c", 2) + Tipo + std::string(3, '\0'); }

// Datasets nested Niveis deep (the top level counts), each of one column: a
// nested one down to the last, an integer there; then no rows.
std::string Aninhados(char Tipo, int Niveis) {
  std::string Bytes = Cabecalho(Tipo);
  // Three levels give: one nested column, one nested column, one integer column, then two pairs of
  // zero counts. The link columns of a nested column come after its children, so they pile up at
  // the end.
  for (int I = 1; I < Niveis; ++I) Bytes += '\x01' + Def('\x0e');
  Bytes += '\x01' + Def('\x03');
  for (int I = 1; I < Niveis; ++I) Bytes += std::string(2, '\0');  // no link columns
  return Bytes + '\0';
}

}  // namespace

TEST(CodificacaoPacote, RecusaContagensEValoresForaDosLimites) {
  const std::string Int = '\x01' + Def('\x03');  // one integer column
  const std::string Aninhada = '\x01' + Def('\x0e') + '\0' + std::string(2, '\0');  // one nested column of none
  // Most cases sit just past a bound. Four columns of at least five bytes need 20 and 19 follow.
  // The bytes 80 80 80 80 08 make 2^31, one above INT32_MAX. Nine ff bytes fill 63 bits, and the
  // 02 after them sets bit 64. Rows without columns take no bytes, so the remaining length could
  // not bound their count.
  const struct {
    const char* Caso;
    char Tipo;
    // Literals with zeros inside carry the s suffix, since a plain one would end at its first
    // zero. Some are split before "c", which the hexadecimal escape would otherwise take as a
    // digit.
    std::string Bytes;
  } Casos[] = {
      {"colunas além dos bytes", '\x01', Cabecalho('\x01') + "\x04" + std::string(18, '\0') + '\0'},
      {"tamanho acima de 32 bits", '\x01',
       Cabecalho('\x01') + "\x01\x01" "c\x01\x80\x80\x80\x80\x08\x00\x00"s + '\0'},
      {"natural de mais de 64 bits", '\x01',
       Cabecalho('\x01') + "\x01\x01" "c\x01" + std::string(9, '\xff') + "\x02\x00\x00"s + '\0'},
      {"linhas além dos bytes", '\x01', Cabecalho('\x01') + Int + "\x03\x00\x00"s},
      {"texto além dos bytes", '\x01', Cabecalho('\x01') + '\x01' + Def('\x01') + "\x01\x08\x05" "abc"},
      {"linhas sem colunas", '\x01', Cabecalho('\x01') + '\0' + "\x02"},
      {"detalhe sem colunas", '\x01', Cabecalho('\x01') + Aninhada + "\x02\x01\x00"s},
      {"dia além de 32 bits", '\x01', Cabecalho('\x01') + '\x01' + Def('\x09') + "\x01\x09\x80\x80\x80\x80\x10"},
      {"linhas do delta além dos bytes", '\x02', Cabecalho('\x02') + Int + "\x02\x01\x03\x00\x02\x01"s},
      {"identificador acima de 32 bits", '\x02', Cabecalho('\x02') + Int + "\x01\x80\x80\x80\x80\x08\x03\x00"s},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (C.Tipo == '\x01') EXPECT_THROW(DecodificaPacote(C.Bytes), EDatabaseError);
    else EXPECT_THROW(DecodificaDelta(C.Bytes), EDatabaseError);
  }
  // The same bytes within the bounds are read.
  EXPECT_EQ(DecodificaPacote(Cabecalho('\x01') + Int + "\x02\x00\x00"s).Linhas.size(), 2u);
  // The bytes ff ff ff ff 07 make 2^31 - 1, the largest identifier accepted.
  EXPECT_EQ(DecodificaDelta(Cabecalho('\x02') + Int + "\x01\xff\xff\xff\xff\x07\x03\x00"s).Linhas[0].Id, INT32_MAX);
}

// A delta whose columns, rows and values would take more memory than its
// bytes allow is refused before it takes it; a packet is not held to it.
TEST(CodificacaoPacote, DeltaNaoTomaMaisMemoriaQueSeusBytesPermitem) {
  const auto Colunas = [](size_t N, char Tipo) {
    std::string Bytes = Cabecalho(Tipo);
    // Writes the count seven bits at a time, lowest first, with the high bit set while more
    // follow: 1,000,000 becomes c0 84 3d.
    for (size_t V = N;; V >>= 7) {
      Bytes += static_cast<char>((V & 0x7F) | (V >= 0x80 ? 0x80 : 0));
      if (V < 0x80) break;
    }
    for (size_t I = 0; I < N; ++I) Bytes += Def('\x03');
    return Bytes + '\0';
  };
  const struct {
    size_t Colunas;
    bool Cabe;
  } Casos[] = {{100'000, true}, {1'000'000, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Colunas);
    const std::string Delta = Colunas(C.Colunas, '\x02');
    // Confirms that each case lies on the side of the allowance it claims. If TFieldDef changes
    // size, this line tells that the table needs new counts.
    EXPECT_EQ(C.Colunas * sizeof(TFieldDef) <= MemoriaDelta(Delta.size()), C.Cabe);
    if (C.Cabe) EXPECT_EQ(DecodificaDelta(Delta).Campos.size(), C.Colunas);
    else EXPECT_THROW(DecodificaDelta(Delta), EDatabaseError);
  }
  EXPECT_EQ(DecodificaPacote(Colunas(1'000'000, '\x01')).Campos.size(), 1'000'000u);
}

// Column definitions nested deeper than the limit are refused before the
// reader's stack runs out, whatever their depth.
TEST(CodificacaoPacote, AninhamentoLimitado) {
  const struct {
    int Niveis;
    bool Aceito;
  } Casos[] = {{ProfundidadeMaximaPacote, true}, {ProfundidadeMaximaPacote + 1, false}, {50000, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Niveis);
    for (const char Tipo : {'\x01', '\x02'}) {
      const std::string Bytes = Aninhados(Tipo, C.Niveis);
      // Returns the definitions by value, so they outlive the decoded packet or delta, a
      // temporary.
      const auto Le = [&] { return Tipo == '\x01' ? DecodificaPacote(Bytes).Campos : DecodificaDelta(Bytes).Campos; };
      if (!C.Aceito) {
        EXPECT_THROW(Le(), EDatabaseError);
        continue;
      }
      int Niveis = 1;
      // The child list is copied before the assignment, because it lives inside the very list
      // being replaced.
      for (TFieldDefs Defs = Le(); Defs[0].DataType == TFieldType::ftDataSet; Defs = TFieldDefs(Defs[0].ChildDefs))
        ++Niveis;
      EXPECT_EQ(Niveis, C.Niveis);
    }
  }
}
