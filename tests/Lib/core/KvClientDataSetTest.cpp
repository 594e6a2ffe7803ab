/*
 * Checks the client dataset and the SQL and text helpers around it. The helper tests compare whole
 * results, down to spacing and line ends. The dataset tests need no server: Prepara builds three
 * rows in memory, and the tests then look at both the changed values and the cursor, which some
 * operations must leave where it was.
 */
#include "Lib/core/KvClientDataSet.h"

#include <gtest/gtest.h>

#include "Lib/core/LibServidor.h"
#include "platform/data/DataLink.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "platform/funcoes/PesquisaSql.h"
#include "platform/interacao/Interacao.h"

namespace {

TFieldDef Coluna(const char* Nome, TFieldType Tipo, int Tamanho = 0) {
  TFieldDef D;
  D.Name = Nome;
  D.DataType = Tipo;
  D.Size = Tamanho;
  return D;
}

// Pk, Grupo and Marca of three rows in memory.
void Prepara(TKvClientDataSet& D) {
  D.FieldDefs = {Coluna("Pk", TFieldType::ftInteger), Coluna("Grupo", TFieldType::ftInteger),
                 Coluna("Marca", TFieldType::ftString, 1)};
  D.CreateDataSet();
  for (int Pk : {1, 2, 3}) {
    D.Append();
    D.FieldByName("Pk").SetAsInteger(Pk);
    // The groups come out as 5, 9 and 5, so a replacement of 5 has rows to change on both sides of
    // one it must skip.
    D.FieldByName("Grupo").SetAsInteger(Pk == 2 ? 9 : 5);
    D.Post();
  }
  // Appending left the cursor on the last row.
  D.First();
}

TEST(MontaSelectPrimeiro, ChaveDoPrimeiroOuUltimoSemJuncoesInuteis) {
  const std::string Sql =
      "select P.Pk, P.Codigo, P.Descricao as Nome, G.Descricao as NomeGrupo\n"
      "from Produtos P\n"
      "  left outer join Grupos G on G.Pk = P.FK_Grupos\n"
      "where P.FK_Empresas = :Empresa";
  // The select list shrinks to the key, and the last record is found by adding DESC. Order names
  // are the query's output names and are translated back: "Nome" becomes P.DESCRICAO. The join to
  // Grupos is dropped unless the order needs it, as "NomeGrupo" does.
  const struct {
    bool Primeiro;
    const char* Ordem;
    const char* Esperado;
  } Casos[] = {
      {true, "", "SELECT FIRST 1 P.PK \r\nFrom \r\nPRODUTOS P \r\n Where \r\nP.FK_EMPRESAS = :EMPRESA ORDER BY P.PK"},
      {false, "", "SELECT FIRST 1 P.PK \r\nFrom \r\nPRODUTOS P \r\n Where \r\nP.FK_EMPRESAS = :EMPRESA ORDER BY P.PK DESC"},
      {true, "Nome;Codigo",
       "SELECT FIRST 1 P.PK \r\nFrom \r\nPRODUTOS P \r\n Where \r\nP.FK_EMPRESAS = :EMPRESA ORDER BY P.DESCRICAO,P.CODIGO"},
      {false, "NomeGrupo",
       "SELECT FIRST 1 P.PK \r\nFrom \r\nPRODUTOS P \r\nLEFT OUTER JOIN GRUPOS G ON G.PK = P.FK_GRUPOS \r\n Where "
       "\r\nP.FK_EMPRESAS = :EMPRESA ORDER BY G.DESCRICAO DESC"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ordem);
    EXPECT_EQ(MontaSelectPrimeiro(Sql, C.Primeiro, C.Ordem), C.Esperado);
  }
}

// A key read as a cast (the insert leaves it to the table's trigger) orders
// by the cast, not by the text before the cast's own "as".
TEST(MontaSelectPrimeiro, ChaveLidaComoCast) {
  EXPECT_EQ(MontaSelectPrimeiro("select cast(M.Pk as integer) as Pk, M.Codigo from Motivos M where M.Pk > 0", false, ""),
            "SELECT FIRST 1 CAST(M.PK AS INTEGER) AS PK \r\nFrom \r\nMOTIVOS M \r\n Where \r\nM.PK > 0 ORDER BY "
            "CAST(M.PK AS INTEGER) DESC");
}

// The query's own order (not one inside a sub-select or a text) gives way to the key's.
TEST(MontaSelectPrimeiro, OrdemDaConsultaSubstituida) {
  // Three places hold the words "order by", and just the outer clause is replaced by the key. The
  // quoted text even keeps its lower case while the rest is put in capitals.
  EXPECT_EQ(MontaSelectPrimeiro("select G.Pk, G.Codigo from Grupos G where G.Nome <> 'order by' and G.Pk in"
                                " (select first 5 X.Pk from Grupos X order by X.Codigo)\norder by G.Codigo",
                                true, ""),
            "SELECT FIRST 1 G.PK \r\nFrom \r\nGRUPOS G \r\n Where \r\nG.NOME <> 'order by' AND G.PK IN (SELECT FIRST 5 "
            "X.PK FROM GRUPOS X ORDER BY X.CODIGO) ORDER BY G.PK");
}

TEST(ParametrosDoSql, ForaDeComentariosETextos) {
  // A name is listed once for each use, in order, so A appears twice. The colons inside the text,
  // the comment and the quoted identifier are skipped, and digits and underscores belong to a
  // name.
  EXPECT_EQ(ParametrosDoSql("select :A, ':B' from T /* :C */ where X = :A and \"Y:D\" = :E_1"),
            (std::vector<std::string>{"A", "A", "E_1"}));
}

TEST(KvClientDataSet, TrocaValoresEmTodosOsRegistros) {
  TKvClientDataSet D;
  Prepara(D);
  D.SetRecNo(2);
  D.TrocaValorInteiro("Grupo", 5, 7);
  EXPECT_EQ(D.Pk(), 2);  // the position is kept
  // A new value of 0 is stored as null. The groups go from 5, 9, 5 to 7, 9, 7 and then to 7, null,
  // 7.
  D.TrocaValorInteiro("Grupo", 9, 0);
  std::vector<std::string> Grupos;
  for (D.First(); !D.Eof(); D.Next()) Grupos.push_back(D.FieldByName("Grupo").IsNull() ? "null" : D.FieldByName("Grupo").AsString());
  EXPECT_EQ(Grupos, (std::vector<std::string>{"7", "null", "7"}));
}

TEST(KvClientDataSet, MarcaLinhasComOsEventos) {
  TKvClientDataSet D;
  Prepara(D);
  std::vector<int> Vistos;
  // The handler runs for each row before it is marked and can overrule the value asked for. Row 3
  // gets the "N" text, not an untouched field, which gives "SSN".
  D.OnBeforeMarcaLinha = [&](TKvClientDataSet& S, bool& Marca) {
    Vistos.push_back(S.Pk());
    if (S.Pk() == 3) Marca = false;
  };
  D.MarcaTodas(true, "Marca", "S", "N");
  EXPECT_EQ(Vistos, (std::vector<int>{1, 2, 3}));
  std::string Marcas;
  for (D.First(); !D.Eof(); D.Next()) Marcas += D.FieldByName("Marca").AsString();
  EXPECT_EQ(Marcas, "SSN");
  // The last marked row must be posted too.
  EXPECT_FALSE(D.EmEdicao());
}

TEST(KvClientDataSet, CopiaParaOutroDataSet) {
  TRoteiroInteracao Roteiro;
  TKvClientDataSet D, Copia, Vazia;
  Prepara(D);
  D.SetRecNo(2);
  // With false the copy leaves out the record the source stands on, here Pk 2, and the source does
  // not move.
  EXPECT_TRUE(D.CopiaPara(Copia, false));
  std::vector<int> Pks;
  for (Copia.First(); !Copia.Eof(); Copia.Next()) Pks.push_back(Copia.Pk());
  EXPECT_EQ(Pks, (std::vector<int>{1, 3}));
  EXPECT_EQ(D.Pk(), 2);

  D.PacketRecords = 10;
  // A dataset that fetches in packets is refused with a message and a false result.
  EXPECT_FALSE(D.CopiaPara(Vazia, true));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"ClientDataSet com FetchOnDemand não pode ser clonada"});
}

// Counts the changes of the records a control hears.
struct TLinkContador : TDataLink {
  int Mudancas = 0;
  void DataEvent(TDataEvent Evento, TField*) override { Mudancas += Evento == TDataEvent::deDataSetChange; }
};

TEST(KvClientDataSet, DetalheVazioMostraOsRegistrosDoNovoMestre) {
  TKvClientDataSet Mestre, Detalhe;
  TFieldDef Aninhado = Coluna("QItens", TFieldType::ftDataSet);
  // The nested columns must be defined before the master is created with them.
  Aninhado.ChildDefs = {Coluna("Pk", TFieldType::ftInteger)};
  Mestre.FieldDefs = {Coluna("Pk", TFieldType::ftInteger), Aninhado};
  Mestre.CreateDataSet();
  Detalhe.SetDataSetField(&Mestre.FieldByName("QItens"));
  for (int Pk : {1, 2}) {
    Mestre.Append();
    Mestre.FieldByName("Pk").SetAsInteger(Pk);
    // Only the second master gets an item, so moving between the two takes the detail from empty
    // to filled and back. The item is posted before its master.
    if (Pk == 2) {
      Detalhe.Append();
      Detalhe.FieldByName("Pk").SetAsInteger(20);
      Detalhe.Post();
    }
    Mestre.Post();
  }
  Mestre.First();
  ASSERT_TRUE(Detalhe.IsEmpty());
  TLinkContador Link;
  Detalhe.AdicionaDataLink(Link);
  // The controls are switched off to show that a detail which was empty still tells them about its
  // new records, and that it stays switched off afterwards.
  Detalhe.DisableControls();
  Mestre.Next();
  EXPECT_GT(Link.Mudancas, 0);
  EXPECT_TRUE(Detalhe.ControlsDisabled());
  EXPECT_EQ(Detalhe.Pk(), 20);
  // Cleared so that the next check counts the move back alone.
  Link.Mudancas = 0;
  Mestre.First();  // the detail was not empty: its controls stay quiet
  EXPECT_EQ(Link.Mudancas, 0);
  Detalhe.EnableControls();
  // Link is destroyed before Detalhe, so it is taken off first.
  Detalhe.RemoveDataLink(Link);
}

// A lock conflict is the tables' lock, but for the server's word on a record
// number's counter that another save holds.
TEST(MensagemErroBanco, TravamentoDoContadorDizOQueEstaOcupado) {
  // Both calls carry the code -901, so the text alone decides: a general one is replaced, the
  // counter's is passed on unchanged.
  EXPECT_EQ(MensagemErroBanco("Registro alterado por outro usuário.", -901, TUpdateKind::ukModify),
            "Erro no travamento das tabelas.");
  EXPECT_EQ(MensagemErroBanco(MensagemContadorOcupado, -901, TUpdateKind::ukInsert), MensagemContadorOcupado);
}

TEST(SeparaToken, PrimeiraParteEORestante) {
  const struct {
    const char* Texto;
    const char* Parte;
    const char* Resto;
  } Casos[] = {{"A;B;C", "A", "B;C"}, {"ABC", "ABC", ""}, {";X", "", "X"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    // A copy, because SeparaToken cuts the part and its separator off the text it is given.
    // Without a separator the whole text is the part and nothing remains.
    std::string Texto = C.Texto;
    EXPECT_EQ(SeparaToken(Texto, ';'), C.Parte);
    EXPECT_EQ(Texto, C.Resto);
  }
}

}  // namespace
