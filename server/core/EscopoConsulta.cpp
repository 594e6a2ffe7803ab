/*
 * Turns the parameters of a read into lookups in EMPRESAS and in the master tables, and stops at
 * the first company refused. EmpresaRecusadaNoEscopo drives it: one pass over the parameters
 * gathers the group keys and the consolidation flag, then come the groups, the consolidation and
 * the master keys. TEscopo runs the queries for one such call and holds only references, so the
 * database and the rights must outlive it.
 */
#include "server/core/EscopoConsulta.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Params.h"
#include "platform/db/Query.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/EsquemaBanco.h"

namespace {

// A text is trimmed first, so " N " does not consolidate; a value of another kind does unless
// null, even the integer 0.
bool Consolida(const TValor& Valor) {
  if (Valor.EhNulo()) return false;
  if (Valor.Tipo() != TTipoValor::Texto) return true;
  const std::string Texto = Utf8::Apara(Valor.ComoTexto());
  return !Texto.empty() && Texto != "N";
}

// Only null and the integer 0 count as no key; a text "0" is still looked up.
bool Zero(const TValor& Valor) { return Valor.EhNulo() || (Valor.EhInteiro() && Valor.ComoInteiro() == 0); }

// Known for the server's life: the schema changes only by the database tool.

class TEscopo {
public:
  TEscopo(TKvDataBase& Banco, const TDireitoEmpresa& Direito) : FBanco(Banco), FDireito(Direito) {}

  // The group's first company when none of its companies is the user's.
  std::optional<std::string> GrupoAlheio(const TValor& Grupo) {
    const std::vector<int> Empresas = EmpresasDoGrupo(Grupo);
    for (int E : Empresas)
      if (FDireito(E)) return std::nullopt;
    // A group without companies refuses nothing, and front() below needs at least one.
    if (Empresas.empty()) return std::nullopt;
    return std::to_string(Empresas.front());
  }

  // The group's first company that is not the user's.
  std::optional<std::string> GrupoIncompleto(const TValor& Grupo) {
    // With companies 3, 5 and 8 and a right to 5 alone, this answers "3", while GrupoAlheio lets
    // the group through.
    for (int E : EmpresasDoGrupo(Grupo))
      if (!FDireito(E)) return std::to_string(E);
    return std::nullopt;
  }

  // The company's group; null when it has none.
  TValor GrupoDaEmpresa(const TValor& Empresa) {
    TKvQuery Q;
    Q.SetDatabase(&FBanco);
    Q.SetSQLText("select FK_GRUPOEMPRESAS from EMPRESAS where PK = :EMPRESA");
    Q.Params()[0].SetValue(Empresa);
    Q.Open();
    TValor Grupo = Q.Eof() ? TValor() : Q.Valores()[0];
    Q.Close();
    return Grupo;
  }

  // Climbs from the key's table T0 through Acima to the table that holds the company, whose alias
  // is the number of steps. With one step of table B by column FK_B from table A, it selects
  // T1.FK_EMPRESAS from A T0 join B T1 on T1.PK = T0.FK_B. Without steps it reads T0 itself.
  std::optional<std::string> Mestre(const DefinicaoChaveMestre& Chave, const TValor& Valor) {
    const std::string Ultima = Chave.Acima.empty() ? Chave.Tabela : Chave.Acima.back().Tabela;
    // The group column is selected only where the table has it, as naming a missing column would
    // make the select fail. The schema lookup compares exact names, hence the upper case.
    const bool ComGrupo = ColunaDeUsuarioConhecida(FBanco, Utf8::Maiusculas(Ultima), "FK_GRUPOEMPRESAS");
    const std::string Alias = "T" + std::to_string(Chave.Acima.size());
    std::string Sql = "select " + Alias + ".FK_EMPRESAS" + (ComGrupo ? ", " + Alias + ".FK_GRUPOEMPRESAS" : "") +
                      "\nfrom " + Chave.Tabela + " T0";
    for (size_t I = 0; I < Chave.Acima.size(); ++I)
      Sql += "\n  join " + Chave.Acima[I].Tabela + " T" + std::to_string(I + 1) + " on T" + std::to_string(I + 1) +
             ".PK = T" + std::to_string(I) + "." + Chave.Acima[I].Coluna;
    Sql += "\nwhere T0.PK = :CHAVE";
    TKvQuery Q;
    Q.SetDatabase(&FBanco);
    Q.SetSQLText(Sql);
    Q.Params()[0].SetValue(Valor);
    Q.Open();
    const std::vector<TValor> Linha = Q.Eof() ? std::vector<TValor>{} : Q.Valores();
    Q.Close();
    if (Linha.empty()) return std::nullopt;
    // The row's own company decides alone; its group is asked only when the company is null or 0.
    if (!Zero(Linha[0])) return EmpresaRecusada(Linha[0], FDireito);
    if (ComGrupo && !Zero(Linha[1])) return GrupoAlheio(Linha[1]);
    return std::nullopt;
  }

private:
  // The order by PK makes the company named in a refusal the lowest key, the same at each call.
  std::vector<int> EmpresasDoGrupo(const TValor& Grupo) {
    TKvQuery Q;
    Q.SetDatabase(&FBanco);
    Q.SetSQLText("select PK from EMPRESAS where FK_GRUPOEMPRESAS = :GRUPO order by PK");
    Q.Params()[0].SetValue(Grupo);
    std::vector<int> R;
    for (Q.Open(); !Q.Eof(); Q.Next()) R.push_back(static_cast<int>(Q.Valores()[0].ComoInteiro()));
    Q.Close();
    return R;
  }

  TKvDataBase& FBanco;
  const TDireitoEmpresa& FDireito;
};

}  // namespace

bool ParamDeGrupo(const std::string& Nome) {
  for (const char* P : {"FK_GRUPOEMPRESAS", "IFK_GRUPOEMPRESAS", "IPKGRUPOEMPRESAS", "GRUPO"})
    if (Utf8::IguaisSemCaixa(Nome, P)) return true;
  return false;
}

// The text may stand anywhere in the name, so iConsolidado matches too.
bool ParamDeConsolidacao(const std::string& Nome) {
  return Utf8::Maiusculas(Nome).find("CONSOLID") != std::string::npos;
}

std::optional<std::string> EmpresaRecusadaNoEscopo(const TParams& Params, const DefinicaoProvedor* Provedor,
                                                   TKvDataBase& Banco, const TDireitoEmpresa& Direito) {
  TEscopo Escopo(Banco, Direito);
  bool Consolidado = false;
  std::vector<TValor> Grupos;
  for (int I = 0; I < Params.Count(); ++I) {
    const TParam& P = Params[I];
    if (ParamDeConsolidacao(P.Name)) Consolidado = Consolidado || Consolida(P.Value);
    if (ParamDeGrupo(P.Name) && !Zero(P.Value)) Grupos.push_back(P.Value);
  }
  for (const TValor& G : Grupos)
    if (const std::optional<std::string> R = Escopo.GrupoAlheio(G)) return R;
  if (Consolidado) {
    // A consolidation also reaches the groups of the companies named, so they join the list only
    // now, after the looser check above, and face the stricter one with the rest.
    for (int I = 0; I < Params.Count(); ++I)
      if (ParamDeEmpresa(Params[I].Name) && !Zero(Params[I].Value))
        if (const TValor G = Escopo.GrupoDaEmpresa(Params[I].Value); !Zero(G)) Grupos.push_back(G);
    for (const TValor& G : Grupos)
      if (const std::optional<std::string> R = Escopo.GrupoIncompleto(G)) return R;
  }
  if (Provedor)
    for (const DefinicaoChaveMestre& Chave : Provedor->ChavesMestre)
      if (const TParam* P = Params.FindParam(Chave.Param); P && !Zero(P->Value))
        if (const std::optional<std::string> R = Escopo.Mestre(Chave, P->Value)) return R;
  return std::nullopt;
}
