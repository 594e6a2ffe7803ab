/*
 * Answers a search on a provider by composing a new select from the text of that provider's own
 * query. LePesquisaProvedor first learns the query's items and their kinds; a request for field
 * names ends there, with a packet that pairs entries with items. Other requests go through
 * MontaSelectPesquisa, joined by the user-defined fields read from the database when the request
 * has extras. The resulting text runs in a TLeitura on the database and transaction of the
 * provider's query, and a temporary provider turns its rows into the packet, masking secret
 * columns on the way.
 */
#include "server/core/PesquisaServidor.h"

#include <set>

#include "platform/base/Texto.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/db/Provider.h"
#include "platform/db/Query.h"
#include "platform/funcoes/PesquisaSql.h"
#include "server/core/ModuloGenerico.h"

namespace {

[[noreturn]] void Recusa(const std::string& Motivo) { throw EPedidoPesquisa("Pesquisa recusada: " + Motivo + "."); }

// The select items of the provider's query with the kinds the database reports.
std::vector<TColunaPesquisa> Itens(TKvQuery& Q) {
  // The kinds come from Fields(), which the database fills when the statement is prepared; a query
  // already prepared is left as it is.
  if (!Q.Prepared()) Q.Prepare();
  std::vector<TColunaPesquisa> R = ItensDaPesquisa(Q.SQLText());
  const std::vector<TKvCampo>& Campos = Q.Fields();
  for (size_t I = 0; I < R.size(); ++I) {
    // With equal counts items and fields pair by position, so repeated names cannot mix them up.
    // With, say, 5 items against 7 fields the name decides, and an item that no field answers to
    // keeps its default kind.
    const int Indice = Campos.size() == R.size() ? static_cast<int>(I) : Q.IndiceCampo(R[I].Nome);
    if (Indice < 0) continue;
    const TFieldType Tipo = Campos[static_cast<size_t>(Indice)].Tipo;
    R[I].Tipo = TipoColunaPesquisa(Tipo);
    R[I].Caracteres = Tipo == TFieldType::ftString || Tipo == TFieldType::ftMemo;
  }
  return R;
}

// Takes 1 to 63 letters, digits or underscores: "VALOR_1" passes, "A.B" and the empty name do not.
// The unsigned char parameter keeps isalnum defined for bytes above 127.
bool Identificador(const std::string& Nome) {
  return !Nome.empty() && Nome.size() <= 63 &&
         std::all_of(Nome.begin(), Nome.end(), [](unsigned char C) { return std::isalnum(C) || C == '_'; });
}

// A query in the transaction of the provider's own.
struct TLeitura : TKvQuery {
  // The transaction is borrowed from Origem, so this query reads what that transaction sees and
  // must not outlive it.
  TLeitura(const TKvQuery& Origem, const std::string& Sql) {
    SetDatabase(Origem.Database());
    SetTransaction(Origem.Transaction());
    SetSQLText(Sql);
  }
};

// Empty when no row has the key or when one of the three names fails Identificador; the caller
// then skips the user fields too.
std::optional<TFinalidadePesquisa> Finalidade(const TKvQuery& Origem, int Pk) {
  TLeitura F(Origem, "select NOMETABELAMD, NOMETABELAPAI, NOMEFKPAI from FINALIDADECAMPOSMD where PK = :PK");
  F.Params()[0].SetValue(TValor::Inteiro32(Pk));
  F.Open();
  std::optional<TFinalidadePesquisa> R;
  if (!F.Eof()) {
    R = TFinalidadePesquisa{Utf8::Apara(F.Valores()[0].ComoTexto()), Utf8::Apara(F.Valores()[1].ComoTexto()),
                            Utf8::Apara(F.Valores()[2].ComoTexto())};
    // Names go into the text: only plain identifiers are taken.
    if (!Identificador(R->TabelaMD) || !Identificador(R->TabelaPai) || !Identificador(R->FKPai)) R.reset();
  }
  F.Close();
  return R;
}

std::vector<TCampoUsuarioPesquisa> CamposUsuario(const TKvQuery& Origem, int Finalidade) {
  TLeitura C(Origem,
             "select PK, NOMECAMPO, FK_TIPOCAMPO, TAMANHOCARACTER from CAMPOSMD"
             " where FK_FINALIDADECAMPOSMD = :FINALIDADE and CRIA = 'S'");
  C.Params()[0].SetValue(TValor::Inteiro32(Finalidade));
  std::vector<TCampoUsuarioPesquisa> R;
  for (C.Open(); !C.Eof(); C.Next()) {
    const std::vector<TValor>& V = C.Valores();
    const std::string Nome = Utf8::Apara(V[1].EhNulo() ? std::string() : V[1].ComoTexto());
    // A null name became the empty string above, which Identificador refuses, so the row is
    // skipped instead of failing the search.
    if (!Identificador(Nome)) continue;
    const int64_t Tipo = V[2].EhNulo() ? 0 : V[2].ComoInteiro();
    // Type 1 gives Texto, 2 gives Numero and any other value, including a null read as 0, gives
    // Data. A null size becomes 0.
    R.push_back({Nome, static_cast<int>(V[0].ComoInteiro()),
                 Tipo == 1   ? TTipoColunaPesquisa::Texto
                 : Tipo == 2 ? TTipoColunaPesquisa::Numero
                             : TTipoColunaPesquisa::Data,
                 V[3].EhNulo() ? 0 : static_cast<int>(V[3].ComoInteiro())});
  }
  C.Close();
  return R;
}

// The entries asked, each with the name of the select item it is (by its expression or name).
std::string ListaDeCampos(const std::vector<TColunaPesquisa>& Itens, const std::vector<std::string>& Entradas,
                          size_t Limite) {
  TFieldDefs Campos(2);
  Campos[0].Name = "ENTRADA";
  Campos[1].Name = "NOME";
  for (TFieldDef& C : Campos) {
    C.DataType = TFieldType::ftString;
    C.Size = 255;
  }
  // An entry that matches no item leaves no row, so the packet may hold fewer rows than entries
  // were asked; ENTRADA tells which entry a row answers.
  TEscritaPacote Escrita(Campos, Limite);
  for (const std::string& Entrada : Entradas)
    if (const std::optional<std::string> Nome = NomeDoItem(Itens, Entrada))
      Escrita.Adiciona(std::vector<TValor>{TValor::Texto(Entrada), TValor::Texto(*Nome)});
  return Escrita.Termina(true);
}

}  // namespace

std::string LePesquisaProvedor(TModuloGenerico& Modulo, const std::string& Provedor, const TPedidoPesquisa& Pedido,
                               const TParams& Params) {
  TKvDataSetProvider& Origem = Modulo.ProviderByName(Provedor);
  auto* Q = dynamic_cast<TKvQuery*>(Origem.DataSet());
  // The cast gives null both for a provider without a dataset and for one whose dataset is not a
  // query.
  if (!Q) Recusa("o provedor " + Provedor + " não lê uma consulta");
  const std::vector<TColunaPesquisa> Listados = Itens(*Q);
  if (Pedido.Tipo == TPedidoPesquisa::TTipo::Campos) return ListaDeCampos(Listados, Pedido.Campos, Modulo.LimitePacote);
  std::optional<TFinalidadePesquisa> DaFinalidade;
  std::vector<TCampoUsuarioPesquisa> DoUsuario;
  if (!Pedido.Extras.empty()) {
    DaFinalidade = Finalidade(*Q, Pedido.Finalidade);
    if (DaFinalidade) DoUsuario = CamposUsuario(*Q, Pedido.Finalidade);
  }
  const TSelectPesquisa Select = MontaSelectPesquisa(Q->SQLText(), Pedido, Listados, DaFinalidade, DoUsuario, Params);
  TLeitura Busca(*Q, Select.Sql);
  // A value made by MontaSelectPesquisa wins over a client parameter of the same name, compared
  // without regard to case. A parameter that neither side supplies is cleared, so none is left as
  // the text created it.
  for (TKvParam& P : Busca.Params()) {
    const auto Nosso = std::find_if(Select.Valores.begin(), Select.Valores.end(),
                                    [&](const auto& V) { return Utf8::IguaisSemCaixa(V.first, P.Name()); });
    if (Nosso != Select.Valores.end()) {
      P.SetValue(Nosso->second);
    } else if (const TParam* Cliente = Params.FindParam(P.Name())) {
      // A client parameter of unknown type hands over its value alone and leaves the type of the
      // select's parameter untouched.
      if (Cliente->DataType != TFieldType::ftUnknown) P.SetDataType(Cliente->DataType);
      P.SetValue(Cliente->Value);
    } else {
      P.Clear();
    }
  }
  const std::set<std::string> Segredos = SegredosDaDefinicao(Modulo.Definicao());
  TKvDataSetProvider Leitor(Provedor);
  Leitor.SetDataSet(&Busca);
  // Leitor is a new provider without any hook of its own, so the masking has to be installed here.
  // The lambda holds Busca and Segredos by reference; both live until GetRecords has returned.
  if (!Segredos.empty())
    Leitor.AoLerLinha = [&Busca, &Segredos](std::vector<TValor>& Valores) {
      const std::vector<TKvCampo>& Campos = Busca.Fields();
      // The table and column are joined and upper-cased to match the form of the set's entries. A
      // null stays null, and the second bound covers a row with fewer values than fields.
      for (size_t I = 0; I < Campos.size() && I < Valores.size(); ++I)
        if (!Campos[I].Tabela.empty() && !Valores[I].EhNulo() &&
            Segredos.contains(Utf8::Maiusculas(Campos[I].Tabela + "." + Campos[I].Coluna)))
          Valores[I] = TValor::Texto(MascaraSegredo);
    };
  // Leitor and Busca end with this call, so no later packet could continue the read: -1 asks for
  // all the rows at once, within LimitePacote.
  return Leitor.GetRecords(-1, false, {}, TParams(), Modulo.LimitePacote);
}
