#include "server/core/LinhasGravadas.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"
#include "server/core/ConsultaLookup.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/EsquemaBanco.h"

std::string MensagemLinhaDeOutroMestre(const std::string& Tabela, const std::string& Chave) {
  return "O registro " + Chave + " de " + Tabela + " pertence a outro registro mestre.";
}

std::string MensagemLinhaSemChave(const std::string& Tabela) {
  return "Alteração de um registro de " + Tabela + " sem a sua chave recusada.";
}

namespace {

constexpr const char* ColunaGrupo = "FK_GRUPOEMPRESAS";

// The masters a row's company is looked for through, at most.
constexpr int MaximoPassos = 6;

// A step from a row to its master's: the row's column that holds the key
// Chave of the master's Tabela.
struct TPasso {
  std::string Coluna, Tabela, Chave;
  bool operator==(const TPasso&) const = default;
};
// The steps from a row to a row of a table with a company (none: the row's own).
using TCaminho = std::vector<TPasso>;

bool CaractereDeNome(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '$'; }

// Whether the select compares the column, under any alias, with a parameter.
bool ComparaComParametro(const std::string& Sql, const std::string& Coluna) {
  const std::string Texto = Utf8::Maiusculas(Sql);
  for (size_t I = Texto.find(Coluna); I != std::string::npos; I = Texto.find(Coluna, I + 1)) {
    size_t J = I + Coluna.size();
    if (I > 0 && CaractereDeNome(Texto[I - 1])) continue;
    if (J < Texto.size() && CaractereDeNome(Texto[J])) continue;
    while (J < Texto.size() && std::isspace(static_cast<unsigned char>(Texto[J]))) ++J;
    if (J >= Texto.size() || Texto[J] != '=') continue;
    ++J;
    while (J < Texto.size() && std::isspace(static_cast<unsigned char>(Texto[J]))) ++J;
    if (J < Texto.size() && Texto[J] == ':') return true;
  }
  return false;
}

// A level of the delta: the query of the definition, the table it writes
// and the key that finds a row (empty: none), its master's level, nested,
// and, Ligada, the column that holds the key of the master row. A level
// without update statements writes the table its select reads first,
// finding a row by the values it carries (Gerada).
struct TNivel {
  const DefinicaoModulo* Modulo = nullptr;
  const DefinicaoQuery* Query = nullptr;
  TKvDataSet* DataSet = nullptr;  // the module's, that the apply writes through
  std::string Tabela, Chave, Ligacao;
  const TNivel* Mestre = nullptr;
  bool Gerada = false;
  // The insert statement changes the stored row of the new values' key.
  bool InsereAltera = false;
  bool Ligada() const { return Mestre && !Ligacao.empty(); }
};

const DefinicaoAtualizacao* AtualizacaoDaQuery(const DefinicaoModulo& Modulo, const DefinicaoQuery& Q) {
  if (Q.Atualizacao.empty()) return nullptr;
  for (const DefinicaoAtualizacao& A : Modulo.Atualizacoes)
    if (Utf8::IguaisSemCaixa(A.Nome, Q.Atualizacao)) return &A;
  return nullptr;
}

TNivel Nivel(const DefinicaoModulo& Modulo, const DefinicaoQuery& Q, const TNivel* Mestre) {
  TNivel R{.Modulo = &Modulo, .Query = &Q, .Mestre = Mestre};
  if (const DefinicaoAtualizacao* A = AtualizacaoDaQuery(Modulo, Q)) {
    R.Tabela = Utf8::Maiusculas(A->Tabela);
    R.Chave = Utf8::Maiusculas(A->Chave);
    R.InsereAltera = Utf8::IguaisSemCaixa(Utf8::Copia(Utf8::Apara(A->Insere), 0, 6), "update");
  } else {
    R.Tabela = Utf8::Maiusculas(TabelaDoSql(Q.Sql));
    R.Chave = "PK";
    R.Gerada = true;
  }
  if (Mestre) R.Ligacao = LigacaoDoDetalhe(Modulo, Q);
  return R;
}

// The provider's query, in the module or its data modules.
std::optional<TNivel> NivelDoProvedor(const DefinicaoModulo& Modulo, std::string_view DataSet) {
  for (const DefinicaoQuery& Q : Modulo.Queries)
    if (Utf8::IguaisSemCaixa(Q.Nome, DataSet)) return Nivel(Modulo, Q, nullptr);
  for (const DefinicaoModulo& D : Modulo.DataModules)
    if (std::optional<TNivel> R = NivelDoProvedor(D, DataSet)) return R;
  return std::nullopt;
}

// The nested detail of that name under the master's query, in its data
// module, and its dataset among the master's details, as the apply finds it.
std::optional<TNivel> NivelDetalhe(const TNivel& Mestre, std::string_view Nome) {
  if (!Mestre.Query || !Mestre.DataSet) return std::nullopt;
  for (const DefinicaoQuery& Q : Mestre.Modulo->Queries) {
    if (!Utf8::IguaisSemCaixa(Q.Nome, Nome) || !Utf8::IguaisSemCaixa(Q.Mestre, Mestre.Query->Nome)) continue;
    TNivel R = Nivel(*Mestre.Modulo, Q, &Mestre);
    for (TKvCustomQuery* D : Mestre.DataSet->Detalhes())
      if (Utf8::IguaisSemCaixa(D->Name(), Nome)) R.DataSet = D;
    return R;
  }
  return std::nullopt;
}

// The delta's column whose value finds the row: the key of the update
// statements, or the field that a generated statement compares with the
// table's key; empty when it compares none.
std::string CampoDaChave(const TNivel& N) {
  if (!N.Gerada) return N.Chave;
  if (!N.DataSet) return {};
  if (!N.DataSet->Prepared()) N.DataSet->Prepare();
  for (const TKvCampo& C : N.DataSet->Fields())
    if (Utf8::Maiusculas(C.Tabela) == N.Tabela && Utf8::IguaisSemCaixa(C.Coluna, N.Chave)) return C.Nome;
  return {};
}

// The masters of each table that the nests of every definition link it to,
// and those its update statements name.
using TMestres = std::map<std::string, std::vector<TPasso>>;

void JuntaMestres(const DefinicaoModulo& Modulo, TMestres& R) {
  for (const DefinicaoQuery& Q : Modulo.Queries) {
    if (Q.Mestre.empty() || Q.FieldLink.empty()) continue;
    const auto Mestre = std::find_if(Modulo.Queries.begin(), Modulo.Queries.end(),
                                     [&](const DefinicaoQuery& M) { return Utf8::IguaisSemCaixa(M.Nome, Q.Mestre); });
    if (Mestre == Modulo.Queries.end()) continue;
    const TNivel DoMestre = Nivel(Modulo, *Mestre, nullptr);
    const TNivel Detalhe = Nivel(Modulo, Q, &DoMestre);
    if (!Detalhe.Ligada()) continue;
    const TPasso Passo{Utf8::Maiusculas(Q.FieldLink), DoMestre.Tabela, DoMestre.Chave};
    std::vector<TPasso>& Passos = R[Detalhe.Tabela];
    if (std::find(Passos.begin(), Passos.end(), Passo) == Passos.end()) Passos.push_back(Passo);
  }
  for (const DefinicaoAtualizacao& A : Modulo.Atualizacoes)
    for (const DefinicaoLigacao& L : A.Mestres) {
      const TPasso Passo{Utf8::Maiusculas(L.Coluna), Utf8::Maiusculas(L.Tabela), "PK"};
      std::vector<TPasso>& Passos = R[Utf8::Maiusculas(A.Tabela)];
      if (std::find(Passos.begin(), Passos.end(), Passo) == Passos.end()) Passos.push_back(Passo);
    }
  for (const DefinicaoModulo& D : Modulo.DataModules) JuntaMestres(D, R);
}

// Known for the server's life, as its definitions.
const std::vector<TPasso>& MestresDaTabela(const TCatalogoModulos& Catalogo, const std::string& Tabela) {
  static std::mutex Trava;
  static std::map<const TCatalogoModulos*, TMestres> Conhecidos;
  std::lock_guard Guarda(Trava);
  auto [It, Novo] = Conhecidos.try_emplace(&Catalogo);
  if (Novo)
    for (const DefinicaoModulo* D : Catalogo.Definicoes()) JuntaMestres(*D, It->second);
  static const std::vector<TPasso> Nenhum;
  const auto Mestres = It->second.find(Tabela);
  return Mestres == It->second.end() ? Nenhum : Mestres->second;
}

// The index of the column among the delta's values that the apply reads
// under that name (the first of the name that is not nested); -1 when none.
int IndiceNoDelta(const TFieldDefs& Campos, std::string_view Nome) {
  if (Nome.empty()) return -1;
  for (size_t I = 0; I < Campos.size(); ++I)
    if (!Aninhado(Campos[I]) && Utf8::IguaisSemCaixa(Campos[I].Name, Nome)) return static_cast<int>(I);
  return -1;
}

const TValor* ValorEm(const std::vector<TValor>& Valores, int Indice) {
  return Indice >= 0 && static_cast<size_t>(Indice) < Valores.size() ? &Valores[Indice] : nullptr;
}

bool MesmaChave(const TValor& A, const TValor& B) {
  if (A.EhInteiro() && B.EhInteiro()) return A.ComoInteiro() == B.ComoInteiro();
  return A == B;
}

std::string TextoDaChave(const TValor& V) { return V.EhNulo() ? "nulo" : ValorParaTexto(V); }

class TLinhasGravadas {
public:
  TLinhasGravadas(const TCatalogoModulos& Catalogo, TKvDataBase& Banco, const TDireitoEmpresa& Direito)
      : FCatalogo(Catalogo), FBanco(Banco), FDireito(Direito) {}

  // Mestre: the master's row and columns, for a nested level.
  std::optional<TRecusaLinha> Confere(const TNivel& N, const TFieldDefs& Campos, const std::vector<TLinhaDelta>& Linhas,
                                      const TLinhaDelta* Mestre, const TFieldDefs* CamposMestre) {
    const bool Ligada = N.Ligada();
    const int Ligacao = Ligada ? IndiceNoDelta(Campos, N.Ligacao) : -1;
    const int ChaveMestre = Ligada ? IndiceNoDelta(*CamposMestre, N.Mestre->Chave) : -1;
    const bool TemEmpresa = !ColunaDaEmpresa(N.Tabela).empty();
    // A row without its company nor its master's link in the delta: the
    // masters that the definitions link its table to.
    const std::vector<TPasso>& Mestres =
        Ligada || TemEmpresa || N.Tabela.empty() ? Nenhum() : MestresDaTabela(FCatalogo, N.Tabela);
    std::vector<std::string> Colunas;
    if (Ligada) Colunas.push_back(N.Ligacao);
    std::vector<TCaminho> Empresas;
    if (TemEmpresa) Empresas.emplace_back();
    for (const TPasso& P : Mestres) {
      Colunas.push_back(P.Coluna);
      for (TCaminho& C : Antepoe(P, CaminhosDaTabela(P.Tabela, MaximoPassos - 1))) Empresas.push_back(std::move(C));
    }
    // The stored group, read after the columns above; -1 when the table has none.
    const int Grupo = !N.Tabela.empty() && ColunaDeUsuarioConhecida(FBanco, N.Tabela, ColunaGrupo)
                          ? static_cast<int>(Colunas.size())
                          : -1;
    if (Grupo >= 0) Colunas.push_back(ColunaGrupo);
    const int GrupoNovo = Grupo >= 0 ? IndiceNoDelta(Campos, ColunaGrupo) : -1;
    const bool Gravadas = !Colunas.empty() || !Empresas.empty();
    // A generated statement finds the row by all the values it carries: the key must be among them.
    const int Chave = Gravadas ? IndiceNoDelta(Campos, CampoDaChave(N)) : -1;
    const std::vector<const TFieldDef*> Aninhadas = ColunasAninhadas(Campos);
    for (const TLinhaDelta& L : Linhas) {
      const bool Nova = L.Status == TUpdateStatus::usInserted;
      const bool ComNovos = Nova || L.Status == TUpdateStatus::usModified;
      std::optional<std::vector<TValor>> Gravada;
      if (Nova && Gravadas && N.InsereAltera)
        if (const TValor* NovaChave = ValorEm(L.Novos, Chave); NovaChave && !NovaChave->EhNulo())
          if (std::optional<TRecusaLinha> R = GravadaRecusada(N, *NovaChave, Colunas, Empresas, Grupo)) return R;
      if (!Nova && Gravadas) {
        const TValor* ChaveGravada = ValorEm(L.Originais, Chave);
        if (!ChaveGravada || ChaveGravada->EhNulo()) {
          if (N.Gerada) return TRecusaLinha{std::nullopt, MensagemLinhaSemChave(N.Tabela)};
        } else {
          Gravada = Le(N.Tabela, N.Chave, *ChaveGravada, Colunas, Empresas);
        }
        // Statements that find the row by its new key.
        if (const TValor* NovaChave = ComNovos ? ValorEm(L.Novos, Chave) : nullptr;
            NovaChave && !NovaChave->EhNulo() && (!ChaveGravada || !MesmaChave(*NovaChave, *ChaveGravada)))
          if (std::optional<TRecusaLinha> R = GravadaRecusada(N, *NovaChave, Colunas, Empresas, Grupo)) return R;
        if (Gravada) {
          if (std::optional<TRecusaLinha> R = LinhaRecusada(N, *Gravada, Colunas.size(), Grupo)) return R;
          if (Ligada && !DoMestre((*Gravada)[0], *Mestre, ChaveMestre))
            return OutroMestre(N, (*Gravada)[0], *ChaveGravada);
        }
      }
      if (const TValor* Novo = ComNovos ? ValorEm(L.Novos, GrupoNovo) : nullptr)
        if (std::optional<TRecusaLinha> R = GrupoRecusado(N, *Novo)) return R;
      if (ComNovos && Ligada)
        if (const TValor* Novo = ValorEm(L.Novos, Ligacao);
            Novo && !Novo->EhNulo() && !DoMestre(*Novo, *Mestre, ChaveMestre))
          return OutroMestre(N, *Novo, ValorEm(L.Novos, Chave) ? *ValorEm(L.Novos, Chave) : TValor());
      if (ComNovos)
        for (size_t K = 0; K < Mestres.size(); ++K) {
          const TValor* Novo = ValorEm(L.Novos, IndiceNoDelta(Campos, Mestres[K].Coluna));
          if (!Novo || Novo->EhNulo() || (Gravada && MesmaChave(*Novo, (*Gravada)[K]))) continue;
          if (std::optional<std::string> E = EmpresaDoMestre(Mestres[K], *Novo)) return TRecusaLinha{E, {}};
        }
      for (size_t K = 0; K < Aninhadas.size() && K < L.Aninhados.size(); ++K) {
        if (L.Aninhados[K].empty()) continue;
        const std::optional<TNivel> Detalhe = NivelDetalhe(N, Aninhadas[K]->Name);
        if (!Detalhe) continue;  // the apply refuses a detail the query has not
        if (std::optional<TRecusaLinha> R = Confere(*Detalhe, Aninhadas[K]->ChildDefs, L.Aninhados[K], &L, &Campos))
          return R;
      }
    }
    return std::nullopt;
  }

private:
  static const std::vector<TPasso>& Nenhum() {
    static const std::vector<TPasso> R;
    return R;
  }

  static std::vector<const TFieldDef*> ColunasAninhadas(const TFieldDefs& Campos) {
    std::vector<const TFieldDef*> R;
    for (const TFieldDef& C : Campos)
      if (Aninhado(C)) R.push_back(&C);
    return R;
  }

  // Whether the link names the master row: its key before the change, or
  // the one it is written or inserted with.
  static bool DoMestre(const TValor& Ligacao, const TLinhaDelta& Mestre, int ChaveMestre) {
    const bool Nova = Mestre.Status == TUpdateStatus::usInserted;
    const TValor* Antes = Nova ? nullptr : ValorEm(Mestre.Originais, ChaveMestre);
    const bool ComNovos = Nova || Mestre.Status == TUpdateStatus::usModified;
    const TValor* Depois = ComNovos ? ValorEm(Mestre.Novos, ChaveMestre) : nullptr;
    return (Antes && MesmaChave(Ligacao, *Antes)) || (Depois && MesmaChave(Ligacao, *Depois));
  }

  // A nested row of another master than it was sent under: its company
  // when not the user's, otherwise the row itself refused.
  std::optional<TRecusaLinha> OutroMestre(const TNivel& N, const TValor& Ligacao, const TValor& Chave) {
    if (!Ligacao.EhNulo() && !N.Mestre->Tabela.empty())
      if (const std::optional<std::vector<TValor>> Empresas =
              Le(N.Mestre->Tabela, N.Mestre->Chave, Ligacao, {}, Caminhos(*N.Mestre)))
        for (const TValor& E : *Empresas)
          if (std::optional<std::string> R = EmpresaRecusada(E, FDireito)) return TRecusaLinha{R, {}};
    return TRecusaLinha{std::nullopt, MensagemLinhaDeOutroMestre(N.Tabela, TextoDaChave(Chave))};
  }

  // The refusal of the stored row of that key.
  std::optional<TRecusaLinha> GravadaRecusada(const TNivel& N, const TValor& Chave,
                                              const std::vector<std::string>& Colunas,
                                              const std::vector<TCaminho>& Empresas, int Grupo) {
    if (const std::optional<std::vector<TValor>> Linha = Le(N.Tabela, N.Chave, Chave, Colunas, Empresas))
      return LinhaRecusada(N, *Linha, Colunas.size(), Grupo);
    return std::nullopt;
  }

  // A stored row read as Le answers: its companies after the columns, then its group.
  std::optional<TRecusaLinha> LinhaRecusada(const TNivel& N, const std::vector<TValor>& Linha, size_t Colunas,
                                            int Grupo) {
    for (size_t I = Colunas; I < Linha.size(); ++I)
      if (std::optional<std::string> E = EmpresaRecusada(Linha[I], FDireito)) return TRecusaLinha{E, {}};
    if (Grupo >= 0) return GrupoRecusado(N, Linha[Grupo]);
    return std::nullopt;
  }

  // A row's group, as the reads show it: none (null), or the group of one
  // of the user's companies; a company's own row may also join a group of
  // no company, which holds it then.
  std::optional<TRecusaLinha> GrupoRecusado(const TNivel& N, const TValor& Grupo) {
    if (Grupo.EhNulo()) return std::nullopt;
    if (!Grupo.EhInteiro() || Grupo.ComoInteiro() < INT32_MIN || Grupo.ComoInteiro() > INT32_MAX)
      return TRecusaLinha{EmpresaRecusada(Grupo, FDireito), {}};
    const int Pk = static_cast<int>(Grupo.ComoInteiro());
    auto [It, Novo] = FGrupos.try_emplace(Pk);
    if (Novo) {
      if (!FEmpresasDoGrupo) {
        FEmpresasDoGrupo = std::make_unique<TKvQuery>();
        FEmpresasDoGrupo->SetDatabase(&FBanco);
        FEmpresasDoGrupo->SetSQLText("select PK from EMPRESAS where FK_GRUPOEMPRESAS = :GRUPO");
      }
      FEmpresasDoGrupo->Params()[0].SetValue(Grupo);
      for (FEmpresasDoGrupo->Open(); !FEmpresasDoGrupo->Eof(); FEmpresasDoGrupo->Next()) {
        It->second.Vazio = false;
        It->second.DoUsuario =
            It->second.DoUsuario || FDireito(static_cast<int>(FEmpresasDoGrupo->Valores()[0].ComoInteiro()));
      }
      FEmpresasDoGrupo->Close();
    }
    if (It->second.DoUsuario || (It->second.Vazio && N.Tabela == "EMPRESAS")) return std::nullopt;
    return TRecusaLinha{std::nullopt, MensagemGrupoNegado(Pk)};
  }

  std::optional<std::string> EmpresaDoMestre(const TPasso& Passo, const TValor& Chave) {
    if (const std::optional<std::vector<TValor>> Empresas =
            Le(Passo.Tabela, Passo.Chave, Chave, {}, CaminhosDaTabela(Passo.Tabela, MaximoPassos - 1)))
      for (const TValor& E : *Empresas)
        if (std::optional<std::string> R = EmpresaRecusada(E, FDireito)) return R;
    return std::nullopt;
  }

  // The ways from a row of the level to a company: the nest's masters, and
  // beyond them the masters that the definitions link a table to.
  std::vector<TCaminho> Caminhos(const TNivel& N, int Passos = MaximoPassos) {
    if (N.Tabela.empty()) return {};
    if (!ColunaDaEmpresa(N.Tabela).empty()) return {{}};
    if (N.Ligada() && Passos > 0)
      return Antepoe({N.Ligacao, N.Mestre->Tabela, N.Mestre->Chave}, Caminhos(*N.Mestre, Passos - 1));
    return CaminhosDaTabela(N.Tabela, Passos);
  }

  std::vector<TCaminho> CaminhosDaTabela(const std::string& Tabela, int Passos) {
    if (!ColunaDaEmpresa(Tabela).empty()) return {{}};
    std::vector<TCaminho> R;
    if (Passos == 0) return R;
    for (const TPasso& P : MestresDaTabela(FCatalogo, Tabela))
      for (TCaminho& C : Antepoe(P, CaminhosDaTabela(P.Tabela, Passos - 1))) R.push_back(std::move(C));
    return R;
  }

  static std::vector<TCaminho> Antepoe(const TPasso& Passo, std::vector<TCaminho> Caminhos) {
    for (TCaminho& C : Caminhos) C.insert(C.begin(), Passo);
    return Caminhos;
  }

  // The row of Tabela whose key Chave is Valor, in one read: its columns
  // Colunas, then the company at the end of each way. None when no row.
  std::optional<std::vector<TValor>> Le(const std::string& Tabela, const std::string& Chave, const TValor& Valor,
                                        const std::vector<std::string>& Colunas,
                                        const std::vector<TCaminho>& Caminhos) {
    if (Colunas.empty() && Caminhos.empty()) return std::nullopt;
    std::string Campos, Juncoes;
    for (const std::string& C : Colunas) Campos += (Campos.empty() ? "L." : ", L.") + C;
    for (size_t I = 0; I < Caminhos.size(); ++I) {
      std::string Anterior = "L";
      std::string Dona = Tabela;
      for (size_t J = 0; J < Caminhos[I].size(); ++J) {
        const TPasso& P = Caminhos[I][J];
        const std::string Apelido = "M" + std::to_string(I) + "_" + std::to_string(J);
        Juncoes += "\nleft outer join " + P.Tabela + " " + Apelido + " on " + Apelido + "." + P.Chave + " = " +
                   Anterior + "." + P.Coluna;
        Anterior = Apelido;
        Dona = P.Tabela;
      }
      Campos += (Campos.empty() ? "" : ", ") + Anterior + "." + ColunaDaEmpresa(Dona);
    }
    const std::string Sql =
        "select " + Campos + " from " + Tabela + " L" + Juncoes + "\nwhere L." + Chave + " = :CHAVE";
    std::unique_ptr<TKvQuery>& Q = FLeituras[Sql];
    if (!Q) {
      Q = std::make_unique<TKvQuery>();
      Q->SetDatabase(&FBanco);
      Q->SetSQLText(Sql);
    }
    Q->Params()[0].SetValue(Valor);
    Q->Open();
    std::optional<std::vector<TValor>> R;
    if (!Q->Eof()) R = Q->Valores();
    Q->Close();
    return R;
  }

  // The column that holds a row's company: FK_EMPRESAS, or a company's own
  // key; empty when the table has none.
  std::string ColunaDaEmpresa(const std::string& Tabela) {
    if (Tabela.empty()) return {};
    if (Tabela == "EMPRESAS") return "PK";
    return ColunaDeUsuarioConhecida(FBanco, Tabela, "FK_EMPRESAS") ? "FK_EMPRESAS" : std::string();
  }

  const TCatalogoModulos& FCatalogo;
  TKvDataBase& FBanco;
  const TDireitoEmpresa& FDireito;
  std::map<std::string, std::unique_ptr<TKvQuery>> FLeituras;
  // What the groups named hold: a company of the user's, none at all.
  struct TGrupo {
    bool DoUsuario = false, Vazio = true;
  };
  std::map<int, TGrupo> FGrupos;
  std::unique_ptr<TKvQuery> FEmpresasDoGrupo;
};

}  // namespace

std::string LigacaoDoDetalhe(const DefinicaoModulo& Modulo, const DefinicaoQuery& Detalhe) {
  const auto Mestre = std::find_if(Modulo.Queries.begin(), Modulo.Queries.end(), [&](const DefinicaoQuery& M) {
    return Utf8::IguaisSemCaixa(M.Nome, Detalhe.Mestre);
  });
  const std::string Coluna = Utf8::Maiusculas(Detalhe.FieldLink);
  if (Detalhe.Mestre.empty() || Mestre == Modulo.Queries.end() || Coluna.empty() ||
      !AtualizacaoDaQuery(Modulo, Detalhe) || !AtualizacaoDaQuery(Modulo, *Mestre) ||
      !ComparaComParametro(Detalhe.Sql, Coluna))
    return {};
  return Coluna;
}

std::optional<TRecusaLinha> LinhaGravadaRecusada(const TDelta& Delta, const DefinicaoModulo& Modulo,
                                                 TKvDataSet& DataSet, const TCatalogoModulos& Catalogo,
                                                 TKvDataBase& Banco, const TDireitoEmpresa& Direito) {
  std::optional<TNivel> Topo = NivelDoProvedor(Modulo, DataSet.Name());
  if (!Topo) return std::nullopt;
  Topo->DataSet = &DataSet;
  TLinhasGravadas Gravadas(Catalogo, Banco, Direito);
  return Gravadas.Confere(*Topo, Delta.Campos, Delta.Linhas, nullptr, nullptr);
}
