/*
 * Builds the test database and hands out connections to it. CriaBancoTemporario runs the
 * statements of Estrutura into a new file, while ArquivoBancoTemporario copies the ready file
 * KV_BANCO_TEMPORARIO into a folder of the running process and returns the copy's path. Every
 * TConexaoTeste attaches to that one copy, so rows committed by one test are visible to the next
 * until they are deleted.
 */
#include "BancoTemporario.h"

#include <unistd.h>

#include <filesystem>

#include "platform/db/Query.h"

namespace fs = std::filesystem;

namespace {

// Run in this order, one statement at a time: a table must come after those its foreign keys
// reference, such as DETALHE after MESTRE.
const char* const Estrutura[] = {
    "create table TIPOS (PK integer not null constraint PK_TIPOS primary key, PEQUENO smallint,"
    " INTEIRO integer, GRANDE bigint, DUPLO double precision, MOEDA numeric(18,2), TAXA numeric(9,3),"
    " EXATO numeric(18,6), TEXTO varchar(40), FIXO char(5), OCTETOS varchar(8) character set octets,"
    " DATA date, HORA time, MOMENTO timestamp, MEMO blob sub_type 1, BINARIO blob sub_type 0,"
    " LOGICO boolean)",
    "create table MESTRE (PK integer not null constraint PK_MESTRE primary key,"
    " CODIGO integer not null, DESCRICAO varchar(40),"
    " constraint UK_MESTRE_CODIGO unique (CODIGO))",
    "create table DETALHE (PK integer not null constraint PK_DETALHE primary key,"
    " FK_MESTRE integer not null constraint FK_DETALHE_MESTRE references MESTRE (PK),"
    " DESCRICAO varchar(40))",
    "create table CONTA (PK integer not null constraint PK_CONTA primary key, SALDO numeric(18,2))",
    // A sale with its items and their deliveries, removed in cascade; an
    // invoice refuses the removal of its sale.
    "create table PEDIDO (PK integer not null constraint PK_PEDIDO primary key, NUMERO integer not null,"
    " CLIENTE varchar(60), TOTAL numeric(15,2), EMISSAO date)",
    "create table ITEMPEDIDO (PK integer not null constraint PK_ITEMPEDIDO primary key,"
    " FK_PEDIDO integer not null constraint FK_ITEMPEDIDO_PEDIDO references PEDIDO (PK) on delete cascade,"
    " PRODUTO varchar(40), QUANTIDADE numeric(15,4), PRECO numeric(18,6))",
    "create table ENTREGAITEM (PK integer not null constraint PK_ENTREGAITEM primary key,"
    " FK_ITEMPEDIDO integer not null constraint FK_ENTREGAITEM_ITEM references ITEMPEDIDO (PK)"
    " on delete cascade, DATA date, QUANTIDADE numeric(15,4), OBS blob sub_type 1)",
    "create table FATURA (PK integer not null constraint PK_FATURA primary key,"
    " FK_PEDIDO integer constraint FK_FATURA_PEDIDO references PEDIDO (PK))",
    "create table ESCALAS (PK integer not null constraint PK_ESCALAS primary key, D0 numeric(18,0),"
    " D2 numeric(4,2), D5 numeric(9,5), D10 numeric(18,10), D18 numeric(18,18))",
    "create procedure DOBRA (VALOR integer, TEXTO varchar(10)) returns (DOBRO integer, REPETIDO varchar(20))"
    " as begin DOBRO = VALOR * 2; REPETIDO = TEXTO || TEXTO; end",
};

struct TPastaTemporaria {
  fs::path Pasta;
  std::string Arquivo;
  TPastaTemporaria() {
    // The process id keeps test programs that run at the same time in separate folders.
    Pasta = fs::temp_directory_path() / ("kv-db-" + std::to_string(getpid()));
    fs::create_directories(Pasta);
    Arquivo = (Pasta / "teste.fdb").string();
    // A constructor that throws never gets its destructor run, so a failed copy has to remove the
    // folder here.
    try {
      fs::copy_file(KV_BANCO_TEMPORARIO, Arquivo);
    } catch (...) {
      fs::remove_all(Pasta);
      throw;
    }
  }
  ~TPastaTemporaria() { fs::remove_all(Pasta); }
};

}  // namespace

void CriaBancoTemporario(const std::string& Arquivo) {
  TKvDataBase Banco;
  Banco.SetDatabaseName(Arquivo);
  Banco.SetParams({"User_Name=SYSDBA", "force_write=0"});
  Banco.CreateDatabase();
  TKvTransaction T;
  T.SetDefaultDatabase(&Banco);
  for (const char* Comando : Estrutura) {
    // Each statement commits on its own, because Firebird completes a table's creation at commit
    // and later statements refer to earlier tables.
    T.StartTransaction();
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetTransaction(&T);
    Q.SetSQLText(Comando);
    Q.ExecutaSQL();
    T.Commit();
  }
}

const std::string& ArquivoBancoTemporario() {
  // Made on the first call and shared by the whole program; its destructor removes the folder at
  // exit. If the constructor throws, the next call tries again.
  static const TPastaTemporaria Pasta;
  return Pasta.Arquivo;
}

// Links the pair both ways, so a query given only Banco can work in Transacao. Transacao is
// declared after Banco and is therefore destroyed first, while the database object it points to
// still exists.
TConexaoTeste::TConexaoTeste() {
  Banco.SetDatabaseName(ArquivoBancoTemporario());
  Banco.SetParams({"User_Name=SYSDBA", "force_write=0"});
  Banco.SetDefaultTransaction(&Transacao);
  Transacao.SetDefaultDatabase(&Banco);
}

// Uses a local transaction, so work pending in Transacao is neither committed nor mixed in. The
// statements share it: one that throws skips the Commit for all of them.
void TConexaoTeste::Executa(const std::vector<std::string>& Comandos) {
  TKvTransaction T;
  T.SetDefaultDatabase(&Banco);
  T.StartTransaction();
  for (const std::string& Comando : Comandos) {
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetTransaction(&T);
    Q.SetSQLText(Comando);
    Q.ExecutaSQL();
  }
  T.Commit();
}

int TConexaoTeste::ContaLinhas(const std::string& Tabela) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  // The table name goes into the text as given. Firebird names the unaliased count column COUNT,
  // the name read below.
  Q.SetSQLText("select count(*) from " + Tabela);
  Q.Open();
  const int N = static_cast<int>(Q.FieldByName("COUNT").ComoInteiro());
  Q.Close();
  return N;
}
