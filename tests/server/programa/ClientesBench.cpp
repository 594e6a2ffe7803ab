// The customer nest through the server on loopback: a customer with ten
// rows in each detail read, one column of every detail row changed and the
// nest saved in one transaction. The baseline only reads it.
#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Times a save of a whole customer nest, with a baseline that only reads it. The fixture fills the
// database, logs in and prepares the dataset once, outside the timed loop; each iteration then
// reads the nest and, in the full benchmark, edits and saves it. One table of details drives the
// inserts, the binding of the nested datasets and the edits, so a new detail is added in that
// table alone. Le must run before the edits, because it binds the nested datasets to the rows just
// read.
constexpr int LinhasPorDetalhe = 10;

// Each detail: its nested field, its table, the text column changed, and
// another column of a new row with its value (empty: the row's number).
const struct {
  const char* Query;
  const char* Tabela;
  const char* Coluna;
  const char* Outra;
  const char* Valor;
} Detalhes[] = {
    {"QEnderecos", "ENTIDADESENDERECOS", "ENDERECO", "FK_TIPOENDERECOS", "4"},
    {"QTelefones", "ENTIDADESTELEFONE", "TELEFONE", "FK_TIPOTELEFONE", "2"},
    {"QInternet", "ENTIDADESINTERNET", "ENDERECOINTERNET", "FK_TIPOENDERECOINTERNET", "1"},
    {"QContatos", "ENTIDADESCONTATO", "NOME", "CODIGO", ""},
    {"QComplementoCliente", "COMPLEMENTOENTIDADES", "NOMEMAE", "", ""},
    {"QVendedores", "VENDEDORCLIENTE", "", "FK_VENDEDORES", ""},
    {"QClientes", "CLIENTES", "OBSPEDIDO", "", ""},
    {"QDocumentos", "DOCUMENTOSENTIDADE", "ARQUIVO", "", ""},
    {"QContaCorrente", "ENTIDADESCONTACORRENTE", "AGENCIA", "", ""},
    {"QClienteProduto", "CLIENTEPRODUTO", "CODIGOPRODUTOCLIENTE", "FK_PRODUTOS", ""},
    {"QContaContabil", "CONTACONTABILANALITICA", "CONTA", "FK_TIPOCONTACONTABIL", "7"},
};

struct TClienteGrande {
  TClienteGrande() {
    std::vector<std::string> Comandos = {
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (1, 1, 'CLIENTE', 'S', 1)"};
    for (int I = 1; I <= LinhasPorDetalhe; ++I) {
      const std::string N = std::to_string(I);
      // Sellers and products come before the details of the same number, which refer to them by
      // that key.
      Comandos.push_back("insert into VENDEDOR (PK, CODIGO, NOME) values (" + N + ", " + N + ", 'VENDEDOR')");
      Comandos.push_back("insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (" + N + ", 1, '" +
                         N + "', 'PRODUTO')");
      for (const auto& D : Detalhes) {
        // For row 3 of QTelefones this builds the columns FK_ENTIDADES, TELEFONE, FK_TIPOTELEFONE
        // and the values 1, 'LINHA 3', 2. With an empty Valor the row's number is used instead, so
        // QVendedores gets seller 3.
        std::string Colunas = "FK_ENTIDADES", Valores = "1";
        if (*D.Coluna) Colunas += std::string(", ") + D.Coluna, Valores += ", 'LINHA " + N + "'";
        if (*D.Outra) Colunas += std::string(", ") + D.Outra, Valores += ", " + (*D.Valor ? std::string(D.Valor) : N);
        Comandos.push_back(std::string("insert into ") + D.Tabela + " (" + Colunas + ") values (" + Valores + ")");
      }
      // The key of the CLIENTEPRODUTO row is not given in its insert, so the price finds it
      // through the product.
      Comandos.push_back("insert into PRECOVENDAPORCLIENTE (FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA)"
                         " select PK, 1, 10 from CLIENTEPRODUTO where FK_PRODUTOS = " + N);
    }
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, Comandos);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadClientes";
    Cliente.RemoteServer = &Sh;
    Cliente.ProviderName = "dspCadClientes";
    Cliente.FetchParams();
    Cliente.Params.ParamByName("Pk").Value = TValor::Inteiro32(1);
    Cliente.Params.ParamByName("Fk_GrupoEmpresas").Value = TValor::Inteiro32(1);
  }

  void Le() {
    Cliente.Reabre();
    for (const auto& D : Detalhes) {
      // The map creates each nested dataset on the first read and reuses it later; it is bound
      // again because Reabre has replaced the customer's rows.
      Aninhados[D.Query].SetDataSetField(&Cliente.FieldByName(D.Query));
      // A nest with missing rows would make the times look better than they are, so it stops the
      // run.
      if (Aninhados[D.Query].RecordCount() != LinhasPorDetalhe)
        throw std::runtime_error(std::string("faltam linhas de ") + D.Query);
    }
  }

  TServidorTeste Servidor;
  // Needs Servidor already built, so it must stay declared after it.
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
  TKvClientDataSet Cliente;
  std::map<std::string, TKvClientDataSet> Aninhados;
};

// Subtracting this time from the other benchmark's leaves the cost of the edits and the save.
void BM_CadastroCliente_Base(benchmark::State& Estado) {
  TClienteGrande C;
  for (auto _ : Estado) C.Le();
}

void BM_CadastroCliente(benchmark::State& Estado) {
  TClienteGrande C;
  int Vez = 0;
  for (auto _ : Estado) {
    C.Le();
    // A new text each time (\"ALTERADO 1\", \"ALTERADO 2\"): the database keeps the previous
    // iteration's text, and writing it again would change nothing.
    const std::string Texto = "ALTERADO " + std::to_string(++Vez);
    C.Cliente.Edit();
    for (const auto& D : Detalhes) {
      // QVendedores has no text column to change. The other ten details, with ten rows each, give
      // 100 changed rows per save.
      if (!*D.Coluna) continue;
      TKvClientDataSet& A = C.Aninhados[D.Query];
      for (A.First(); !A.Eof(); A.Next()) {
        A.Edit();
        A.FieldByName(D.Coluna).SetAsString(Texto);
        A.Post();
      }
    }
    // Posted after the details, so that the save finds no record still being edited.
    C.Cliente.Post();
    if (!C.Cliente.GravaComTransacao()) throw std::runtime_error("o cliente não foi gravado");
  }
}

}  // namespace

BENCHMARK(BM_CadastroCliente_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadastroCliente)->Unit(benchmark::kMillisecond);
