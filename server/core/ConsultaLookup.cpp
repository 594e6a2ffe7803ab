/*
 * Builds the SQL and parameters of a lookup from a client's encoded request and the catalogue's
 * definition. The request is decoded, matched to its provider and checked against the user's
 * rights; then the column list, the row conditions and the search condition are assembled, and
 * last the parameters are filled from the names in the finished text. Client names only select
 * text from the definition, and client values are only bound. Nothing is executed here, and the
 * session's callbacks supply what is known of the user.
 */
#include "server/core/ConsultaLookup.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/PedidoLookup.h"
#include "regras/lookups/CatalogoLookups.h"

std::string MensagemLookupDesconhecido(const std::string& Nome) { return "Lookup desconhecido: " + Nome + "."; }

std::string MensagemGrupoNegado(int Grupo) {
  return "Acesso negado ao grupo de empresas " + std::to_string(Grupo) + ".";
}

std::string MensagemColunaForaDoLookup(const std::string& Nome, const std::string& Coluna) {
  return "Coluna " + Coluna + " não pertence ao lookup " + Nome + ".";
}

std::string MensagemOrdemForaDoLookup(const std::string& Nome, const std::string& Coluna) {
  return "Ordem por " + Coluna + " não pertence ao lookup " + Nome + ".";
}

std::string MensagemLookupSoLeitura(const std::string& Provedor) {
  return "O provedor " + Provedor + " só lê lookups.";
}

namespace {

// The definition's columns by their answer's name (upper case): the column,
// and the expression a condition reads.
struct TColunaLookup {
  std::string Coluna;
  std::string Expressao;
};

std::map<std::string, TColunaLookup> ColunasPorNome(const DefinicaoLookup& L) {
  std::map<std::string, TColunaLookup> M;
  for (const std::string& C : ColunasDoLookup(L)) {
    // The last " as " is the one that introduces the alias: "cast(T.X as varchar(10)) as COD"
    // leaves "cast(T.X as varchar(10))". Conditions need that expression because a where clause
    // cannot read a select alias.
    const size_t As = C.rfind(" as ");
    M.emplace(Utf8::Maiusculas(NomeColunaLookup(C)), TColunaLookup{C, As == std::string::npos ? C : C.substr(0, As)});
  }
  return M;
}

// Empty text, signs and decimal points all give false; only the digits 0 to 9 pass.
bool SoDigitos(const std::string& Texto) {
  return !Texto.empty() && std::all_of(Texto.begin(), Texto.end(), [](char C) { return C >= '0' && C <= '9'; });
}

std::string TextoDoValor(const TParams& Valores, const char* Nome) {
  const TParam* P = Valores.FindParam(Nome);
  return P && !P->Value.EhNulo() ? P->Value.ComoTexto() : std::string();
}

// Names whose values the client may not supply directly: the binding loop tests them before it
// looks at the client's parameters.
bool Reservado(const std::string& Nome) {
  for (const char* R : {"FK_EMPRESAS", "FK_GRUPOEMPRESAS", "PkSistema", "PKUsuario"})
    if (Utf8::IguaisSemCaixa(Nome, R)) return true;
  return false;
}

// The rows of the user's companies, of their groups (under the group
// scope) or of none: keys the session read, never the client's.
std::string EscopoDoUsuario(const std::string& T, TEscopoEmpresa Escopo,
                            const std::vector<std::pair<int, int>>& Empresas) {
  // Each list starts with ", ", which substr(2) later drops. Companies (3, group 1) and (5, no
  // group) give ", 3, 5" and ", 1". Only integers are joined, so no outside text enters the SQL.
  std::string Proprias, Grupos;
  for (const auto& [Empresa, Grupo] : Empresas) {
    Proprias += ", " + std::to_string(Empresa);
    if (Grupo != 0) Grupos += ", " + std::to_string(Grupo);
  }
  // A null company and company 0 both count as a row of no company.
  const std::string Nenhuma = "coalesce(" + T + "FK_EMPRESAS, 0) = 0";
  std::string R = Nenhuma;
  if (!Proprias.empty()) R += " or " + T + "FK_EMPRESAS in (" + Proprias.substr(2) + ")";
  // Group rows count only when they name no company, so a row of another company in the same group
  // stays hidden. For companies 3 and 5 and group 1: company in (3, 5), or no company and a group
  // that is null or 1.
  if (Escopo == TEscopoEmpresa::Grupo)
    R = (Proprias.empty() ? "" : T + "FK_EMPRESAS in (" + Proprias.substr(2) + ") or ") + "(" + Nenhuma + " and (" + T +
        "FK_GRUPOEMPRESAS is null" +
        (Grupos.empty() ? "" : " or " + T + "FK_GRUPOEMPRESAS in (" + Grupos.substr(2) + ")") + "))";
  return R;
}

}  // namespace

TConsultaLookup MontaConsultaLookup(const std::string& Provedor, const std::string& Texto, const TParams& Valores,
                                    const TSessaoLookup& Sessao) {
  TPedidoLookup Pedido;
  try {
    // Decoding errors are raised again as ELookupRecusado, so the caller has one exception type to
    // handle for refusals.
    Pedido = DecodificaPedidoLookup(Texto);
  } catch (const EPedidoLookup& E) {
    throw ELookupRecusado(E.what());
  }
  const DefinicaoLookup* L = LookupDoNome(Pedido.Nome);
  // A lookup that belongs to another provider is answered exactly like a name that does not exist.
  if (!L || !Utf8::IguaisSemCaixa(L->Provedor, Provedor))
    throw ELookupRecusado(MensagemLookupDesconhecido(Pedido.Nome));
  if (!LookupDeTodos(*L) && !Sessao.Supervisor()) {
    // A right to one form is enough. With an empty form list none_of is true, so only supervisors
    // get through.
    const std::vector<std::string> Forms = FormsDoLookup(*L);
    if (std::none_of(Forms.begin(), Forms.end(), Sessao.DireitoForm))
      throw ELookupRecusado(MensagemLookupSemDireito(L->Nome));
  }
  const std::map<std::string, TColunaLookup> Colunas = ColunasPorNome(*L);
  // Client column names pass through here before reaching the SQL: the result is the definition's
  // text, and an unknown name raises. The client's own spelling appears only in the message.
  const auto Coluna = [&](const std::string& Nome, const std::string& Mensagem) -> const TColunaLookup& {
    const auto It = Colunas.find(Utf8::Maiusculas(Nome));
    if (It == Colunas.end()) throw ELookupRecusado(Mensagem);
    return It->second;
  };
  const std::string T = L->Tabela + ".";
  // The key always, then the columns chosen (none: all), each once.
  std::vector<std::string> Escolhidas{T + L->Chave};
  // Compares the exact column text, so a key that is also requested by name is listed once, in
  // first place.
  const auto Escolhe = [&Escolhidas](const std::string& C) {
    if (std::find(Escolhidas.begin(), Escolhidas.end(), C) == Escolhidas.end()) Escolhidas.push_back(C);
  };
  if (Pedido.Colunas.empty())
    for (const std::string& C : ColunasDoLookup(*L)) Escolhe(C);
  for (const std::string& Nome : Pedido.Colunas)
    Escolhe(Coluna(Nome, MensagemColunaForaDoLookup(L->Nome, Nome)).Coluna);
  std::string Lista;
  for (const std::string& C : Escolhidas) Lista += (Lista.empty() ? "" : ", ") + C;

  // The company columns may belong to a joined table, so this prefix can differ from the one used
  // for the key.
  const std::string E = (L->TabelaEscopo.empty() ? L->Tabela : L->TabelaEscopo) + ".";
  std::string Escopo;
  if (L->Escopo == TEscopoEmpresa::Empresa) Escopo = E + "FK_EMPRESAS = :FK_EMPRESAS";
  if (L->Escopo == TEscopoEmpresa::Grupo)
    Escopo = "(" + E + "FK_EMPRESAS = :FK_EMPRESAS or " + E + "FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)";
  // The rows of the lookup, but for the search's own condition; the list's only out of a search by key.
  std::string Linhas;
  // The parentheses keep an "or" inside one condition from loosening the others. The text begins
  // with " and", so it must always follow a complete condition.
  const auto Junta = [&Linhas](const std::string& Condicao) {
    if (!Condicao.empty()) Linhas += " and (" + Condicao + ")";
  };
  Junta(L->Condicao);
  // A search by key skips the list condition and the working company's scope, so that a row
  // already chosen can still be shown. The user's own companies then bound it, except for
  // supervisors or a lookup without scope.
  if (Pedido.Modo != TModoLookup::Chave) {
    Junta(Escopo);
    Junta(L->CondicaoLista);
  } else if (!Escopo.empty() && !Sessao.Supervisor()) {
    Junta(EscopoDoUsuario(E, L->Escopo, Sessao.EmpresasDoUsuario()));
  }
  const std::string De = " from " + L->Tabela + (L->Juncao.empty() ? "" : " " + L->Juncao);

  // The search starts out false, so a request with no search, or a text search with no columns,
  // still gives a valid select that returns no rows.
  std::string Busca = "1 <> 1";
  switch (Pedido.Modo) {
    case TModoLookup::Nenhum: break;
    case TModoLookup::Todos: Busca = "1 = 1"; break;
    case TModoLookup::Filtro:
      // Only the column is put in upper case; the value is bound as received, so its case and
      // wildcards are up to the client.
      Busca = "upper(" + Coluna(Pedido.Coluna, MensagemColunaForaDoLookup(L->Nome, Pedido.Coluna)).Expressao +
              ") like :AK_Lookup";
      break;
    case TModoLookup::Chave:
      Busca =
          (Pedido.Chave.empty() ? T + L->Chave
                                : Coluna(Pedido.Chave, MensagemColunaForaDoLookup(L->Nome, Pedido.Chave)).Expressao) +
          " = :PK_Lookup";
      break;
    case TModoLookup::Texto: {
      // Decides whether numeric columns can take part: "123" compares them with the value, while
      // "12A" turns each into "0 = 1", avoiding a comparison of a number with text that is not
      // one.
      const bool Digitos = SoDigitos(Utf8::Apara(TextoDoValor(Valores, "AK_Lookup")));
      std::string Ou;
      for (const TAcessoLookup& A : Pedido.Acessos) {
        const std::string& X = Coluna(A.Coluna, MensagemColunaForaDoLookup(L->Nome, A.Coluna)).Expressao;
        const std::string Uma = !A.Numerico ? "cast(" + X + " as varchar(1000)) = :AK_Lookup"
                                : Digitos   ? X + " = :AK_Lookup"
                                            : "0 = 1";
        Ou += (Ou.empty() ? "" : " or ") + ("(" + Uma + ")");
      }
      if (!Ou.empty()) Busca = "(" + Ou + ")";
      break;
    }
    case TModoLookup::Primeiro:
    case TModoLookup::Ultimo:
    {
      // A code of a joined table is named with its table.
      const std::string Codigo = L->CampoCodigo.find('.') == std::string::npos ? T + L->CampoCodigo : L->CampoCodigo;
      // The inner select repeats the join and row conditions so that the minimum or maximum comes
      // from visible rows. Taken over the whole table, it could be a code the outer conditions
      // exclude, and nothing would be found.
      Busca = Codigo + " = (select " + (Pedido.Modo == TModoLookup::Primeiro ? "min" : "max") + "(" + Codigo + ")" +
              De + " where 1 = 1" + Linhas + ")";
      break;
    }
  }
  TConsultaLookup R;
  R.Sql = std::string(L->Distintas ? "select distinct " : "select ") + Lista + De + "\nwhere " + Busca + Linhas;
  if (!Pedido.Ordem.empty())
    R.Sql += "\norder by " + Coluna(Pedido.Ordem, MensagemOrdemForaDoLookup(L->Nome, Pedido.Ordem)).Expressao;

  const auto Inteiro = [&Valores](const char* Nome) {
    const TParam* P = Valores.FindParam(Nome);
    return P && !P->Value.EhNulo() ? static_cast<int>(P->Value.ComoInteiro()) : 0;
  };
  // Both stay 0 unless the definition uses company keys. Company 7 of group 2 gives 7 and 2 under
  // group scope; without a company, group 2 is accepted only after the session confirms it.
  int Empresa = 0, Grupo = 0;
  if (const TEscopoEmpresa Chaves = EscopoDasChaves(*L); Chaves != TEscopoEmpresa::Nenhum) {
    Empresa = Inteiro("FK_EMPRESAS");
    // Without a company nor a group, no company's rows.
    if (Empresa == 0 && Chaves == TEscopoEmpresa::Grupo && (Grupo = Inteiro("FK_GRUPOEMPRESAS")) != 0) {
      if (!Sessao.GrupoDoUsuario(Grupo)) throw ELookupRecusado(MensagemGrupoNegado(Grupo));
    } else if (Empresa != 0 && Chaves == TEscopoEmpresa::Grupo && (Grupo = Sessao.GrupoDaEmpresa(Empresa)) != 0) {
      // Company 0 makes the company half of the scope miss this company's own rows, leaving those
      // of the group.
      if (!L->LinhasDaEmpresaNoGrupo) Empresa = 0;
    }
  }
  // Runs on the finished text, so only parameters the select names are created. The order of the
  // tests matters: company keys take the values resolved above and the other reserved names take
  // 0, before any client value is considered. A name the client did not send stays without a
  // value.
  for (const std::string& Nome : NomesParametros(R.Sql)) {
    TParam& P = R.Params.CreateParam(TFieldType::ftUnknown, Nome);
    if (Utf8::IguaisSemCaixa(Nome, "FK_EMPRESAS"))
      P.Value = TValor::Inteiro32(Empresa);
    else if (Utf8::IguaisSemCaixa(Nome, "FK_GRUPOEMPRESAS"))
      P.Value = TValor::Inteiro32(Grupo);
    else if (Reservado(Nome))
      P.Value = TValor::Inteiro32(0);
    else if (const TParam* V = Valores.FindParam(Nome))
      P = *V;
  }
  return R;
}
