/*
 * Builds the select of a user-designed layout and the parameters it runs with. MontaSelectLayout
 * is the entry, registered in the provider by DMDadosLayouts: it checks the right, loads the
 * stored select, cuts its columns down to those asked for and replaces the caller's Params with
 * the bound ones. ConfereSelectUsuario runs both on the stored text and on the finished one. That
 * check and SubSelectMD also serve the forms' selects, so a change to either reaches both.
 */
#include "server/modules/lib/DadosLayouts.h"

#include <stdexcept>

#include "platform/base/Texto.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/db/Query.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "server/core/DireitosUsuario.h"

std::string MensagemLayoutSemDireito(int Pk) { return "Acesso negado ao layout " + std::to_string(Pk) + "."; }
std::string MensagemLayoutInexistente(int Pk) { return "Layout " + std::to_string(Pk) + " não encontrado."; }
std::string MensagemSelectComNomeDoSistema(const std::string& Nome) {
  return "Comando não permitido: o select do layout não pode usar " + Nome + ".";
}

// The outer select must know the parent table as NomeTabelaPai, since the sub-select refers to it
// by that name. With Pk 12, type 1 and size 30 it reads Cast(MD.Caracter as VarChar(30)) where
// MD.FK_CamposMD = 12; the size counts only for type 1.
std::string SubSelectMD(const std::string& Identificador, const TCampoMDLayout& MD) {
  const std::string Valor = MD.FK_TipoCampo == 1
                                ? "Cast(MD.Caracter as VarChar(" + std::to_string(MD.TamanhoCaracter) + "))"
                            : MD.FK_TipoCampo == 2 ? "MD.Numerico"
                                                   : "MD.Data";
  return "(Select " + Valor + " From " + MD.NomeTabelaMD + " MD where MD.FK_CamposMD = " + std::to_string(MD.Pk) +
         " and " + MD.NomeTabelaPai + ".Pk = MD." + MD.NomeFKPai + ") as " + Identificador;
}

namespace {

// Rebuilds the field list of a single select in the order of Usados, taking each plain column's
// expression from the list already there. A name found nowhere is skipped, and only a list left
// empty raises the message.
std::string ParteComCampos(const std::string& Parte, const std::vector<std::string>& Usados,
                           const std::vector<TCampoMDLayout>& CamposMD, const char* MensagemVazio) {
  std::vector<std::string> Expressoes, Nomes;
  ListaCamposSelect(Parte, Expressoes, Nomes);
  std::string Lista;
  for (const std::string& Identificador : Usados) {
    std::string Item;
    if (Identificador.rfind("MD_", 0) == 0) {
      const std::string Nome = Identificador.substr(3);
      for (const TCampoMDLayout& MD : CamposMD)
        if (Utf8::IguaisSemCaixa(Utf8::Apara(MD.NomeCampo), Nome)) {
          Item = SubSelectMD(Identificador, MD);
          break;
        }
    } else {
      for (size_t I = 0; I < Nomes.size(); ++I)
        if (Utf8::IguaisSemCaixa(Utf8::Apara(Nomes[I]), Identificador)) Item = Expressoes[I];
    }
    if (Item.empty()) continue;
    if (!Lista.empty()) Lista += ",\r\n";
    Lista += Item;
  }
  if (Lista.empty()) throw std::runtime_error(MensagemVazio);
  const int Inicio = InicioCamposSelect(Parte), Fim = FimCamposSelect(Parte);
  // Inicio counts from 1, so Inicio - 1 characters stay before the list, and the tail starts after
  // Fim characters. With Inicio 8 and Fim 12, "select A, B from T" keeps "select " and "from T"
  // around the new list.
  return Utf8::Copia(Parte, 0, static_cast<size_t>(Inicio - 1)) + Lista + " " +
         Utf8::Copia(Parte, static_cast<size_t>(Fim));
}

bool CaractereDeNome(char C) {
  // Bytes from 0x80 up belong to a name so that an accented letter in UTF-8 doesn't split it, and
  // "$" so that RDB$ names stay whole.
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '$' ||
         static_cast<unsigned char>(C) >= 0x80;
}

// Anterior: the name before it, for "next value for" (a generator moves
// whatever the transaction, as by gen_id).
void ConfereNome(const std::string& Nome, std::string& Anterior) {
  const std::string N = Utf8::Maiusculas(Nome);
  // RDB$DATABASE passes because it is Firebird's one-row table, the usual source for a select of
  // plain expressions.
  for (const char* Prefixo : {"RDB$", "MON$", "SEC$"})
    if (N.rfind(Prefixo, 0) == 0 && N != "RDB$DATABASE") throw std::runtime_error(MensagemSelectComNomeDoSistema(N));
  if (N == "EXECUTE") throw std::runtime_error(MensagemSoUmSelect);
  // VALUE is refused only right after NEXT, so a column of that name passes elsewhere.
  if (N == "GEN_ID" || (Anterior == "NEXT" && N == "VALUE"))
    throw std::runtime_error(MensagemSelectComNomeDoSistema(N));
  Anterior = N;
}

}  // namespace

std::string SelectComCampos(const std::string& Sql, const std::vector<std::string>& Usados,
                            const std::vector<TCampoMDLayout>& CamposMD, const char* MensagemVazio) {
  std::string Resto = Sql, R;
  for (;;) {
    std::string Palavra = " UNION ALL ";
    // Length of the words cut out, 9 for UNION ALL and 5 for UNION. Positions count from 1, with 0
    // for none: a UNION at 17 gives a part of 16 characters and a rest that starts after 21.
    size_t Tamanho = 9;
    int Posicao = PosicaoUnionAll(Resto);
    if (Posicao == 0) {
      Palavra = " UNION ";
      Tamanho = 5;
      Posicao = PosicaoUnion(Resto);
    }
    if (Posicao == 0) break;
    R += ParteComCampos(Utf8::Copia(Resto, 0, static_cast<size_t>(Posicao - 1)), Usados, CamposMD, MensagemVazio) +
         Palavra;
    Resto = Utf8::Copia(Resto, static_cast<size_t>(Posicao - 1) + Tamanho);
  }
  return R + ParteComCampos(Resto, Usados, CamposMD, MensagemVazio);
}

void ConfereSelectUsuario(const std::string& Sql) {
  const std::vector<std::string> Primeiro = PrimeirosNomes(Sql, 1);
  if (Primeiro.empty() || (Primeiro[0] != "SELECT" && Primeiro[0] != "WITH"))
    throw std::runtime_error(MensagemSoUmSelect);
  // Set by a ";", after which an unquoted word raises the error: a closing ";" passes, while
  // "select 1 from X; delete from Y" stops at "delete".
  bool Fim = false;
  std::string Anterior;
  for (size_t I = 0; I < Sql.size();) {
    const char C = Sql[I];
    if (C == '/' && I + 1 < Sql.size() && Sql[I + 1] == '*') {
      const size_t F = Sql.find("*/", I + 2);
      I = F == std::string::npos ? Sql.size() : F + 2;
    } else if (C == '-' && I + 1 < Sql.size() && Sql[I + 1] == '-') {
      const size_t F = Sql.find('\n', I);
      I = F == std::string::npos ? Sql.size() : F + 1;
    } else if (C == '\'') {
      // A doubled quote needs no case of its own: 'D''Agua' reads as two texts side by side.
      const size_t F = Sql.find('\'', I + 1);
      I = F == std::string::npos ? Sql.size() : F + 1;
    } else if (C == '"') {
      const size_t F = Sql.find('"', I + 1);
      // A quoted name is checked without its quotes, as "RDB$RELATIONS" names the same table as
      // the bare word.
      ConfereNome(Sql.substr(I + 1, (F == std::string::npos ? Sql.size() : F) - I - 1), Anterior);
      I = F == std::string::npos ? Sql.size() : F + 1;
    } else if (CaractereDeNome(C)) {
      size_t F = I;
      while (F < Sql.size() && CaractereDeNome(Sql[F])) ++F;
      if (Fim) throw std::runtime_error(MensagemSoUmSelect);
      ConfereNome(Sql.substr(I, F - I), Anterior);
      I = F;
    } else {
      // A sign parts NEXT from VALUE, as in "NEXT, VALUE"; blanks and comments don't, so NEXT
      // VALUE stays refused with either between them.
      if (C != ' ' && C != '\r' && C != '\n' && C != '\t') Anterior.clear();
      if (C == ';')
        Fim = true;
      else if (Fim && C != ' ' && C != '\r' && C != '\n' && C != '\t')
        throw std::runtime_error(MensagemSoUmSelect);
      ++I;
    }
  }
}

namespace {

const char* const SelectCamposMD =
    "select M.Pk, M.NomeCampo, M.Fk_TipoCampo, M.TamanhoCaracter, F.NomeTabelaMD, F.NomeTabelaPai, F.NomeFKPai\n"
    "from CamposMD M\n"
    "  join FinalidadeCamposMD F on F.Pk = M.Fk_FinalidadeCamposMD\n"
    "where M.Cria = 'S' and F.Pk = :FINALIDADE";

// The screens whose test runs a label type's select.
const char* const FormsTipoEtiqueta[] = {"CadConfiguracaoEtiquetas", "CadConfiguracaoEtiquetasGrafica",
                                         "LibCadConfigEtiquetasCodBarras"};

struct TLayoutGuardado {
  std::string Sql;
  int Finalidade = 0;
};

TLayoutGuardado LeLayout(TKvDataBase& Banco, const TPedidoLayout& Pedido) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  // All three selects give the text and the purpose in this order, as they are read by position
  // below. A report or a label points to the row that holds its select; a label type is that row.
  switch (Pedido.Tipo) {
    case TTipoLayout::Relatorio:
      Q.SetSQLText(
          "select S.TEXTOSQL, S.FK_FINALIDADECAMPOSMD from LAYOUTSCUSTOMIZADOS L\n"
          "  join SELECTSRELATORIOS S on S.PK = L.FK_SELECTSRELATORIOS\n"
          "where L.PK = :PK");
      break;
    case TTipoLayout::Etiqueta:
      Q.SetSQLText(
          "select T.TEXTOSQL, T.FK_FINALIDADECAMPOSMD from CONFIGURACAOETIQUETAS E\n"
          "  join TIPOETIQUETA T on T.PK = E.FK_TIPOETIQUETA\n"
          "where E.PK = :PK");
      break;
    case TTipoLayout::TipoEtiqueta:
      Q.SetSQLText("select TEXTOSQL, FK_FINALIDADECAMPOSMD from TIPOETIQUETA where PK = :PK");
      break;
  }
  Q.Params()[0].AsInteger(Pedido.Chave);
  Q.Open();
  if (Q.Eof() || Q.Valores()[0].EhNulo() || Utf8::Apara(Q.Valores()[0].ComoTexto()).empty()) {
    Q.Close();
    throw std::runtime_error(MensagemLayoutInexistente(Pedido.Chave));
  }
  TLayoutGuardado R{Q.Valores()[0].ComoTexto(),
                    Q.Valores()[1].EhNulo() ? 0 : static_cast<int>(Q.Valores()[1].ComoInteiro())};
  Q.Close();
  return R;
}

std::vector<TCampoMDLayout> CamposMD(TKvDataBase& Banco, int Finalidade) {
  std::vector<TCampoMDLayout> R;
  // A layout with no purpose, null or 0, has no user fields to offer, so nothing is read.
  if (Finalidade == 0) return R;
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(SelectCamposMD);
  Q.Params()[0].AsInteger(Finalidade);
  Q.Open();
  const auto Texto = [&](size_t I) {
    return Q.Valores()[I].EhNulo() ? std::string() : Utf8::Apara(Q.Valores()[I].ComoTexto());
  };
  const auto Inteiro = [&](size_t I) {
    return Q.Valores()[I].EhNulo() ? 0 : static_cast<int>(Q.Valores()[I].ComoInteiro());
  };
  // By position: the columns of SelectCamposMD and the members of TCampoMDLayout must keep the
  // same order.
  for (; !Q.Eof(); Q.Next()) R.push_back({Inteiro(0), Texto(1), Inteiro(2), Inteiro(3), Texto(4), Texto(5), Texto(6)});
  Q.Close();
  return R;
}

bool DireitoLayout(const TContextoSessao& Sessao, int PkLayout) {
  TKvQuery Q;
  Q.SetDatabase(&Sessao.Banco);
  // A session that named no system has the right any of its user's systems gives.
  Q.SetSQLText(std::string("select first 1 1 from SISTEMAS S\n"
                           "  cross join PROC_DIREITOLAYOUT(S.PK, :USUARIO, :LAYOUT) D\n"
                           "where D.CRESULT = 'S'") +
               (Sessao.PkSistema != 0 ? " and S.PK = :SISTEMA" : ""));
  Q.Params().ParamByName("USUARIO").AsInteger(Sessao.PkUsuario);
  Q.Params().ParamByName("LAYOUT").AsInteger(PkLayout);
  // The parameter is in the text only when the session named a system, so it is set under the same
  // condition.
  if (Sessao.PkSistema != 0) Q.Params().ParamByName("SISTEMA").AsInteger(Sessao.PkSistema);
  Q.Open();
  const bool Tem = !Q.Eof();
  Q.Close();
  return Tem;
}

void ConfereDireito(const TContextoSessao& Sessao, const TPedidoLayout& Pedido) {
  // Stays true for a label layout. A report asks the database, and a label type needs the right to
  // one of the listed screens.
  bool Tem = true;
  if (Pedido.Tipo == TTipoLayout::Relatorio) Tem = DireitoLayout(Sessao, Pedido.Chave);
  if (Pedido.Tipo == TTipoLayout::TipoEtiqueta) {
    Tem = false;
    for (const char* Form : FormsTipoEtiqueta) Tem = Tem || Sessao.Direitos.Form(Form);
  }
  if (!Tem) throw std::runtime_error(MensagemLayoutSemDireito(Pedido.Chave));
}

bool ParamDoUsuario(const std::string& Nome) {
  return Utf8::IguaisSemCaixa(Nome, "iPkUsuario") || Utf8::IguaisSemCaixa(Nome, "PKUsuario");
}

// The values the select takes: the session's for its user and system, the
// test's -1 for each of a label type's, the client's for the others; a list
// sent as Nome_1, Nome_2... takes their names in the select.
std::string LigaParametros(const std::string& Sql, const TContextoSessao& Sessao, bool Teste, TParams& Params) {
  TParams Ligados;
  std::vector<std::string> Linhas;
  bool TemLista = false;
  for (const std::string& Nome : ParametrosDoSql(Sql)) {
    if (Ligados.FindParam(Nome) || Ligados.FindParam(Nome + "_1")) continue;
    const TParam* Dado = Params.FindParam(Nome);
    // Comes before the client's value, so a user or system sent by the client has no effect.
    if (ParamDoUsuario(Nome) || Utf8::IguaisSemCaixa(Nome, "PkSistema")) {
      Ligados.CreateParam(TFieldType::ftInteger, Nome).Value =
          TValor::Inteiro32(ParamDoUsuario(Nome) ? Sessao.PkUsuario : Sessao.PkSistema);
    } else if (Teste) {
      Ligados.CreateParam(TFieldType::ftInteger, Nome).Value = TValor::Inteiro32(-1);
    } else if (Dado) {
      Ligados.CreateParam(Dado->DataType, Nome).Value = Dado->Value;
    } else if (Params.FindParam(Nome + "_1")) {
      std::string Lista;
      // With Pks_1 and Pks_2 sent, ":Pks" becomes ":Pks_1, :Pks_2", so "in (:Pks)" takes both.
      // Numbering starts at 1 and the first gap ends the list.
      for (int K = 1; const TParam* Item = Params.FindParam(Nome + "_" + std::to_string(K)); ++K) {
        Ligados.CreateParam(Item->DataType, Item->Name).Value = Item->Value;
        Lista += (K > 1 ? ", :" : ":") + Item->Name;
      }
      Linhas.push_back(Nome + "=" + Lista);
      TemLista = true;
      continue;
    } else {
      throw std::runtime_error("Parametro: " + Nome + " sem valor.");
    }
    // Maps the name to itself, so it is unchanged when the lists are expanded.
    Linhas.push_back(Nome + "=:" + Nome);
  }
  Params = std::move(Ligados);
  if (!TemLista) return Sql;
  std::string Expandida = Sql;
  bool ValorVazio = false;
  SubstituiParametrosSql(Expandida, Linhas, ValorVazio);
  return Expandida;
}

std::string MontaSelectLayout(const TContextoSessao& Sessao, const std::string& Texto, TParams& Params) {
  const TPedidoLayout Pedido = DecodificaPedidoLayout(Texto);
  ConfereDireito(Sessao, Pedido);
  const TLayoutGuardado Layout = LeLayout(Sessao.Banco, Pedido);
  ConfereSelectUsuario(Layout.Sql);
  std::string Sql = Layout.Sql;
  // With no columns named, the stored list is kept whole.
  if (!Pedido.Campos.empty())
    Sql = SelectComCampos(Sql, Pedido.Campos, CamposMD(Sessao.Banco, Layout.Finalidade),
                          Pedido.Tipo == TTipoLayout::Relatorio ? MensagemLayoutSemCampos : MensagemEtiquetaSemCampos);
  Sql = LigaParametros(Sql, Sessao, Pedido.Tipo == TTipoLayout::TipoEtiqueta, Params);
  // Checked again because names of user fields and expanded lists may have entered the text.
  ConfereSelectUsuario(Sql);
  return Sql;
}

}  // namespace

DefinicaoModulo DMDadosLayouts() {
  // QDadosLayout is given no text here; MontaSelectLayout builds it from each request.
  return {.Classe = "TDMDadosLayouts",
          .Transacoes = {{.Nome = "trDadosLayouts", .Parametros = {"read", "read_committed", "rec_version", "nowait"}}},
          .Queries = {{.Nome = "QDadosLayout", .Transacao = "trDadosLayouts"}},
          .Provedores = {{.Nome = "dspDadosLayout",
                          .DataSet = "QDadosLayout",
                          .SomenteLeitura = true,
                          .MontaSelect = MontaSelectLayout}}};
}
