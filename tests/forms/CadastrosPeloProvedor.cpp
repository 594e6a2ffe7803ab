/*
 * Creates companies, customers, suppliers, products and other records for tests by saving them
 * through the server provider of the matching screen, with no form shown. Each function opens an
 * empty packet, appends the main row, then the nested rows that carry its key, and saves the whole
 * packet once. Keys are drawn from the generators before the save, so children can refer to a
 * parent that is not yet in the database. A refused save is recorded as a non-fatal test failure,
 * and the function still returns its key or keys.
 */
#include "tests/forms/CadastrosPeloProvedor.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/DefinicaoTela.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// A registration's packet as its screen reads and saves it: the screen's
// module and provider on the server, opened on no row, with the nested
// levels named.
class TCadastroPeloProvedor {
public:
  TCadastroPeloProvedor(const std::string& Classe, const std::map<std::string, int>& Parametros,
                        const std::vector<std::string>& Aninhados) {
    // The order matters: the provider must be set before its parameters are fetched, the
    // parameters must exist before they are given values, and the dataset must be open before its
    // nested fields can be linked.
    const DefinicaoTela& Tela = TelaDaClasse(Classe);
    Modulo.ParentConnection = &DMClient()->SCGeralLoja;
    Modulo.ChildName = Tela.Modulo;
    Registro.RemoteServer = &Modulo;
    Registro.ProviderName = Tela.Provedor;
    Registro.FetchParams();
    // Key -1 selects no row, so the packet brings the structure of the registration without
    // existing data.
    Registro.Params.ParamByName("Pk").Value = TValor::Inteiro32(-1);
    for (const auto& [Nome, Valor] : Parametros) Registro.Params.ParamByName(Nome).Value = TValor::Inteiro32(Valor);
    Registro.Abre();
    // emplace answers the position of the new entry, through which the nested dataset is linked to
    // its field at once.
    for (const std::string& Nome : Aninhados)
      Detalhes.emplace(Nome, std::make_unique<TKvClientDataSet>())
          .first->second->SetDataSetField(&Registro.FieldByName(Nome));
  }
  // A new row of the level (empty: the registration's own) with its key
  // from the generator and the values.
  int Inclui(const std::string& Nivel, const char* Generator, const TValoresCadastro& Valores,
             const TValoresCadastro& Outros = {}) {
    // A level that the constructor did not receive in Aninhados makes at() throw instead of
    // creating an unlinked dataset.
    TKvClientDataSet& D = Nivel.empty() ? Registro : *Detalhes.at(Nivel);
    const int Pk = LeGenerator(Generator);
    D.Append();
    D.FieldByName("PK").SetAsInteger(Pk);
    // Outros is written after Valores, so a field present in both keeps the caller's value: ATIVO
    // "S" followed by ATIVO "N" is posted as "N". Neither list should carry PK, because the key
    // returned is the generator's.
    for (const TValoresCadastro* Lista : {&Valores, &Outros})
      for (const auto& [Campo, Valor] : *Lista) D.FieldByName(Campo).SetAsString(Valor);
    D.Post();
    return Pk;
  }
  // Saving the main dataset is enough, since nested datasets keep their changes inside the
  // parent's packet.
  bool Grava() { return Registro.GravaComTransacao(); }

private:
  // Members are destroyed in reverse order, so the nested datasets go before the registration they
  // are linked to, and the registration before the connection it points to.
  TKvSharedConnection Modulo;
  TKvClientDataSet Registro;
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> Detalhes;
};

}  // namespace

int NovaEmpresa(const std::string& Codigo, const std::string& Nome) {
  TCadastroPeloProvedor Empresa("TCadEmpresa", {}, {});
  const int Pk = Empresa.Inclui("", "G_EMPRESAS",
                                {{"CODIGO", Codigo}, {"NOME", Nome}, {"NOMEREDUZ", Nome}, {"FK_GRUPOEMPRESAS", "1"}});
  EXPECT_TRUE(Empresa.Grava()) << Nome;
  return Pk;
}

// Builds two linked rows, the entity and its customer detail. Outros reaches only the entity; the
// detail's values are fixed here. The key returned is the entity's, not the detail's.
int NovoCliente(const std::string& Codigo, const std::string& Nome, const TValoresCadastro& Outros) {
  TCadastroPeloProvedor Cliente("TCadClientes", {{"Fk_GrupoEmpresas", 1}}, {"QClientes"});
  const int Pk = Cliente.Inclui("", "G_ENTIDADES",
                                {{"CODIGO", Codigo}, {"NOME", Nome}, {"NOMEREDUZIDO", Nome}, {"CLIENTE", "S"},
                                 {"PESSOAJURIDICA", "S"}, {"FK_GRUPOEMPRESAS", "1"}},
                                Outros);
  // The entity must already be appended, because a nested row belongs to the current row of its
  // parent.
  Cliente.Inclui("QClientes", "G_CLIENTES",
                 {{"FK_ENTIDADES", std::to_string(Pk)}, {"CONSUMIDORFINAL", "N"}, {"CONTRIBUINTEICMS", "S"}});
  EXPECT_TRUE(Cliente.Grava()) << Nome;
  return Pk;
}

// Suppliers take their key from the same generator as customers, and the FORNECEDOR flag marks the
// row. There is no nested level to fill.
int NovoFornecedor(const std::string& Codigo, const std::string& Nome, const TValoresCadastro& Outros) {
  TCadastroPeloProvedor Fornecedor("TCadFornecedores", {{"FK_Empresas", 1}, {"FK_GrupoEmpresas", 1}}, {});
  const int Pk = Fornecedor.Inclui("", "G_ENTIDADES",
                                   {{"CODIGO", Codigo}, {"NOME", Nome}, {"NOMEREDUZIDO", Nome}, {"FORNECEDOR", "S"},
                                    {"PESSOAJURIDICA", "S"}, {"FK_GRUPOEMPRESAS", "1"}},
                                   Outros);
  EXPECT_TRUE(Fornecedor.Grava()) << Nome;
  return Pk;
}

int NovoVendedor(const std::string& Codigo, const std::string& Nome, const TValoresCadastro& Outros) {
  TCadastroPeloProvedor Vendedor("TCadVendedores", {{"Fk_GrupoEmpresas", 1}}, {});
  const int Pk = Vendedor.Inclui("", "G_VENDEDOR",
                                 {{"CODIGO", Codigo}, {"NOME", Nome}, {"ATIVO", "S"}, {"FK_GRUPOEMPRESAS", "1"}},
                                 Outros);
  EXPECT_TRUE(Vendedor.Grava()) << Nome;
  return Pk;
}

namespace {

// The product with its grid items (code, description), prices and unit
// conversions; answers the grid items' keys.
std::vector<int> SalvaProduto(const std::string& Codigo, const std::string& Descricao,
                              const TProdutoPeloProvedor& Dados, const TValoresCadastro& Grades) {
  TCadastroPeloProvedor Produto("TCadProdutos", {{"FK_EMPRESAS", 1}, {"FK_GRUPOEMPRESAS", 1}},
                                {"QGradeProduto", "QPrecoVenda", "QConversaoUnidade"});
  const int Pk = Produto.Inclui("", "G_PRODUTOS",
                                {{"CODIGOPRODUTO", Codigo}, {"DESCRICAO", Descricao}, {"ATIVO", "S"},
                                 {"FK_GRUPOEMPRESAS", "1"}},
                                Dados.Colunas);
  const std::string Chave = std::to_string(Pk);
  std::vector<int> Itens;
  // One grid item is added per pair, in the given order, so the position of a key in Itens matches
  // the position of its pair in Grades. The values in ColunasGrade are repeated on every item.
  for (const auto& [CodigoGrade, DescricaoGrade] : Grades)
    Itens.push_back(Produto.Inclui("QGradeProduto", "G_GRADEPRODUTO",
                                   {{"FK_PRODUTOS", Chave}, {"CODIGOPRODUTO", CodigoGrade},
                                    {"DESCRICAO", DescricaoGrade}, {"DESCRICAOALTERNATIVA", DescricaoGrade},
                                    {"ATIVO", "S"}},
                                   Dados.ColunasGrade));
  // Prices and conversions hang on the product's key, not on a grid item's, so they are entered
  // once however many items there are.
  for (const auto& [Tabela, Valor] : Dados.Precos)
    Produto.Inclui("QPrecoVenda", "G_PRECOVENDA",
                   {{"FK_PRODUTOS", Chave}, {"FK_TABELAPRECOVENDA", std::to_string(Tabela)}, {"VALOR", Valor}});
  for (const auto& [Unidade, Fator, Operacao] : Dados.Conversoes)
    Produto.Inclui("QConversaoUnidade", "G_CONVERSAOUNIDADEPRODUTO",
                   {{"FK_PRODUTOS", Chave}, {"FK_UNIDADEMEDIDA", std::to_string(Unidade)}, {"FATOR", Fator},
                    {"MULTIPLICACAODIVISAO", Operacao}});
  EXPECT_TRUE(Produto.Grava()) << Codigo;
  return Itens;
}

}  // namespace

// The product gets a single grid item that repeats its code and description, so front() always has
// an element. The answer is the key of that grid item, not of the product.
int NovoProduto(const std::string& Codigo, const std::string& Descricao, const TValoresCadastro& Outros) {
  return SalvaProduto(Codigo, Descricao, {.Colunas = Outros}, {{Codigo, Descricao}}).front();
}

// Here the caller names the grid items: two pairs give two keys in the same order, and an empty
// list saves the product without items and answers an empty vector.
std::vector<int> NovoProduto(const std::string& Codigo, const std::string& Descricao, const TValoresCadastro& Outros,
                             const TValoresCadastro& Grades) {
  return SalvaProduto(Codigo, Descricao, {.Colunas = Outros}, Grades);
}

// Like the single-item form, but Dados also brings grid columns, prices and unit conversions; the
// answer is again the grid item's key.
int NovoProdutoComDados(const std::string& Codigo, const std::string& Descricao, const TProdutoPeloProvedor& Dados) {
  return SalvaProduto(Codigo, Descricao, Dados, {{Codigo, Descricao}}).front();
}

// The key comes from G_TIPOEMBALAGEM, the generator to keep using if this registration changes.
int NovoVeiculo(const std::string& Placa, const std::string& Descricao, const TValoresCadastro& Outros) {
  TCadastroPeloProvedor Veiculo("TCadVeiculos", {{"FK_Empresas", 1}, {"FK_GrupoEmpresas", 1}}, {});
  const int Pk = Veiculo.Inclui("", "G_TIPOEMBALAGEM",
                                {{"PLACA", Placa}, {"DESCRICAO", Descricao}, {"FK_GRUPOEMPRESAS", "1"}}, Outros);
  EXPECT_TRUE(Veiculo.Grava()) << Placa;
  return Pk;
}

// Customer 7 with number 15 gives a header with FK_ENTIDADES "7" and CODIGONOTA "15". Cliente is
// an entity key, as NovoCliente returns it.
int NovaNotaSaida(int Cliente, int Numero, const TValoresCadastro& Outros, const std::vector<TValoresCadastro>& Itens) {
  TCadastroPeloProvedor Nota("TCadNotaFiscalSaida",
                             {{"FK_EMPRESAS", 1}, {"cNotaServico", 0}, {"iUltimosDias", 0}, {"iPkSerieNF", 0}},
                             {"QItensNota"});
  const int Pk = Nota.Inclui("", "G_NOTAFISCALSAIDA",
                             {{"FK_EMPRESAS", "1"}, {"FK_ENTIDADES", std::to_string(Cliente)},
                              {"CODIGONOTA", std::to_string(Numero)}, {"ENTRADASAIDA", "S"}, {"NOTASERVICO", "N"}},
                             Outros);
  // Each item receives the header's key first and then its own columns; an empty list saves the
  // header alone.
  for (const TValoresCadastro& Item : Itens)
    Nota.Inclui("QItensNota", "G_ITENSNOTAFISCALSAIDA", {{"FK_NOTAFISCALSAIDA", std::to_string(Pk)}}, Item);
  EXPECT_TRUE(Nota.Grava()) << Numero;
  return Pk;
}
