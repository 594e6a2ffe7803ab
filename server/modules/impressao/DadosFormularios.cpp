/*
 * Builds the one select that reads a table of a printed form, with the parameters it runs with.
 * MontaSelectFormulario creates a TMontagem, whose constructor loads the area's kind of document
 * and its placed fields, on which the other methods rest. Tabela then loads the stored select,
 * ConfereEmpresaDocumento checks the document's company and Select fills in the columns. Liga
 * binds the values, and Leituras reruns the parent tables' selects so that MesmosValores can match
 * what the client sent with a row of the document.
 */
#include "server/modules/impressao/DadosFormularios.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "server/core/DireitosUsuario.h"
#include "server/core/EscopoConsulta.h"
#include "server/core/EsquemaBanco.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/lib/DadosLayouts.h"

std::string MensagemTabelaFormularioInexistente(int Pk) {
  return "Tabela " + std::to_string(Pk) + " do formulário não encontrada.";
}
std::string MensagemAreaFormularioInexistente(int Pk) {
  return "Área " + std::to_string(Pk) + " do formulário não encontrada.";
}
std::string MensagemTabelaDeOutroFormulario(int Tabela, int Area) {
  return "A tabela " + std::to_string(Tabela) + " não é do formulário da área " + std::to_string(Area) + ".";
}
std::string MensagemNomeFormularioRecusado(const std::string& Nome) {
  return "Comando não permitido: o formulário não pode usar " + Nome + ".";
}
std::string MensagemValoresForaDoDocumento(int Tabela, int Documento) {
  return "Os valores da tabela " + std::to_string(Tabela) + " não são do documento " + std::to_string(Documento) + ".";
}

// The user-defined field and its purpose join only a field whose Cria is "S".
const char* const SqlCamposFormulario =
    "select C.PK, C.FK_LOOPFORMULARIOS, C.Linha, C.Coluna, C.PosicaoInicial, C.PosicaoFinal, C.Tamanho,\n"
    "  C.QuebraLinha, C.Compactado, C.Expandido, C.Negrito, C.TextoFixo, C.Inteiros, C.Decimais, C.ZerosAEsquerda,\n"
    "  C.SeparadorMilhar, C.Ano4Digitos, C.Ocorrencia, C.CampoRodape, C.Diferenciador, C.NomeFonte, C.CorFonte,\n"
    "  C.TamanhoFonte, C.FonteNegrito, C.FonteItalico, C.FonteSublinhado, C.Altura, C.Comprimento, C.Alinhamento,\n"
    "  C.Rotacao, C.FK_AreaLoopImprimir, C.FK_FormatoImpressaoCampo, C.SuprimeValorZero, C.FK_CamposMD,\n"
    "  D.FK_TIPOCAMPO, D.NOMEINTERNO as NOMECAMPO, D.FK_TABELASDISPONIVEIS as PKTABELA,\n"
    "  M.FK_FinalidadeCamposMD, M.FK_TipoCampo as FK_TipoCampoMD, M.NomeCampo as NomeCampoMD,\n"
    "  M.TamanhoCaracter as TamanhoCaracterMD,\n"
    "  F.NomeTabelaMD, F.NomeTabelaPai as NomeTabelaPaiMD, F.NomeFKPai as NomeFKPaiMD\n"
    "from CamposFormularioSelecionados C\n"
    "  left outer join CamposFormularioDisponiveis D on D.Pk = C.FK_CAMPOSFORMULARIODISPONIVEIS\n"
    "  left outer join CamposMD M on M.Pk = C.FK_CamposMD and M.Cria = 'S'\n"
    "  left outer join FinalidadeCamposMD F on F.Pk = M.FK_FinalidadeCamposMD\n"
    "where C.FK_LOOPFORMULARIOS = :PK\n"
    "order by C.PK";

namespace {

constexpr const char* ParamDocumento = "PkFormularioPai";
// Parents followed up from a table; more is a loop of the catalogue.
constexpr int MaximoNiveis = 8;

// The document each kind of form prints and where its company is.
struct TDocumentoFormulario {
  int Finalidade;
  const char* Tabela;
  std::vector<DefinicaoLigacao> Acima;
};

// The first number is compared with the kind in the area's configuration, and a kind with no entry
// here is refused. Kinds 10 and 11 print the same table; kind 2 reaches its company by following
// FK_COTACAO to COTACAO.
const TDocumentoFormulario Documentos[] = {
    {1, "PEDIDOCOMPRA", {}},
    {2, "FORNECEDORCOTACAO", {{"FK_COTACAO", "COTACAO"}}},
    {3, "REQUISICAO", {}},
    {4, "NOTAFISCALSAIDA", {}},
    {5, "PEDIDOVENDA", {}},
    {6, "ORCAMENTO", {}},
    {7, "COTACAO", {}},
    {8, "ORCAMENTOMANUTENCAO", {}},
    {9, "DEVOLUCAOVENDA", {}},
    {10, "ORDEMPRODUCAO", {}},
    {11, "ORDEMPRODUCAO", {}},
    {12, "PRENOTA", {}},
    {13, "PEDIDOFASEEXTERNA", {}},
    {14, "ORDEMPAGAMENTO", {}},
};

struct TTabelaGuardada {
  // Pai 0 marks a root table; a FinalidadeMD other than 0 marks a table whose columns are user
  // fields instead of catalogue ones.
  int Pk = 0, Pai = 0, Finalidade = 0, FinalidadeMD = 0;
  std::string Select;
};

// A placed field of the area, as the catalogue and the user fields give it.
struct TCampoArea {
  int FK_CamposMD = 0;
  std::string NomeCampo;
  int PkTabela = 0;
  int FinalidadeMD = 0;
  TCampoMDLayout MD;
};

using TLinhaValores = std::vector<std::pair<std::string, TValor>>;

std::string Texto(const TValor* V) { return !V || V->EhNulo() ? std::string() : Utf8::Apara(V->ComoTexto()); }
int Inteiro(const TValor* V) { return !V || V->EhNulo() ? 0 : static_cast<int>(V->ComoInteiro()); }
std::string Texto(const TKvQuery& Q, size_t I) { return Texto(&Q.Valores()[I]); }
int Inteiro(const TKvQuery& Q, size_t I) { return Inteiro(&Q.Valores()[I]); }

// Takes upper case only, so callers convert first. "$" is not accepted, which keeps out names such
// as RDB$RELATIONS, and neither are quotes, blanks or an empty name.
bool Identificador(const std::string& Nome) {
  if (Nome.empty() || Nome.size() > 63 || (Nome[0] >= '0' && Nome[0] <= '9')) return false;
  for (char C : Nome)
    if (!((C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_')) return false;
  return true;
}

// A catalogue field: a column, alone or after its table's alias.
void ConfereNomeCampo(const std::string& Nome) {
  const std::string N = Utf8::Maiusculas(Nome);
  const size_t Ponto = N.find('.');
  // Split at the first dot: "I.QUANTIDADE" gives two names that pass, while "A.B.C" leaves "B.C",
  // whose dot fails, and "I." leaves an empty name.
  const bool Aceito = Ponto == std::string::npos
                          ? Identificador(N)
                          : Identificador(N.substr(0, Ponto)) && Identificador(N.substr(Ponto + 1));
  if (!Aceito) throw std::runtime_error(MensagemNomeFormularioRecusado(Nome));
}

// A user field's table and its parent's key column exist and are no system
// table's; its name and its parent table's are plain names.
void ConfereCampoMD(TKvDataBase& Banco, const TCampoMDLayout& MD) {
  for (const std::string* Nome : {&MD.NomeCampo, &MD.NomeTabelaPai, &MD.NomeTabelaMD, &MD.NomeFKPai})
    if (!Identificador(Utf8::Maiusculas(*Nome))) throw std::runtime_error(MensagemNomeFormularioRecusado(*Nome));
  if (!ColunaDeUsuario(Banco, Utf8::Maiusculas(MD.NomeTabelaMD), Utf8::Maiusculas(MD.NomeFKPai)))
    throw std::runtime_error(MensagemNomeFormularioRecusado(MD.NomeTabelaMD + "." + MD.NomeFKPai));
}

bool VazioOuZero(const TValor& V) {
  if (V.EhNulo()) return true;
  if (V.Tipo() == TTipoValor::Texto) return V.ComoTexto().empty() || V.ComoTexto() == "0";
  return ComparaValores(V, TValor::Inteiro32(0)) == 0;
}

// The work for one request. It keeps references to the session and the request, so both must
// outlive it; the kind and the fields are set in the constructor and only read afterwards.
class TMontagem {
public:
  TMontagem(const TContextoSessao& Sessao, const TPedidoFormulario& Pedido) : FSessao(Sessao), FPedido(Pedido) {
    FLeitura.SetDefaultDatabase(&Sessao.Banco);
    FLeitura.SetParams({"read", "read_committed", "rec_version", "nowait"});
    LeCampos();
  }

  TTabelaGuardada Tabela(int Pk) const {
    TKvQuery Q;
    Q.SetDatabase(&FSessao.Banco);
    Q.SetSQLText(
        "select SELECTBASICO, FK_TABELAPAI, FK_FINALIDADEFORMULARIO, FK_FINALIDADECAMPOSMD\n"
        "from TABELASDISPONIVEIS where PK = :PK");
    Q.Params()[0].AsInteger(Pk);
    Q.Open();
    if (Q.Eof() || Texto(Q, 0).empty()) {
      Q.Close();
      throw std::runtime_error(MensagemTabelaFormularioInexistente(Pk));
    }
    TTabelaGuardada T{Pk, Inteiro(Q, 1), Inteiro(Q, 2), Inteiro(Q, 3), Q.Valores()[0].ComoTexto()};
    Q.Close();
    // Leituras loads parents through here too, so every table of the chain must be of the area's
    // kind of document.
    if (T.Finalidade != FFinalidade) throw std::runtime_error(MensagemTabelaDeOutroFormulario(Pk, FPedido.Area));
    return T;
  }

  // The table's stored select with the area's fields in place of "<Campos>".
  std::string Select(const TTabelaGuardada& T) const {
    // The stored text is checked before anything is put into it, and the finished text again at
    // the end, as the fields come from other catalogue rows.
    ConfereSelectUsuario(T.Select);
    std::string Lista;
    for (const TCampoArea& C : FCampos) {
      std::string Item;
      // Such a table takes only user fields of its own purpose; another takes the catalogue fields
      // placed for it, except those whose name begins with CALC_ in upper or lower case.
      if (T.FinalidadeMD != 0) {
        if (C.FK_CamposMD == 0 || C.FinalidadeMD != T.FinalidadeMD) continue;
        ConfereCampoMD(FSessao.Banco, C.MD);
        Item = SubSelectMD(C.MD.NomeCampo, C.MD);
      } else if (C.PkTabela == T.Pk && Utf8::Maiusculas(Utf8::Copia(C.NomeCampo, 0, 5)) != "CALC_") {
        ConfereNomeCampo(C.NomeCampo);
        Item = C.NomeCampo;
      }
      if (!Item.empty()) Lista += (Lista.empty() ? "" : ",") + Item;
    }
    // Keeps the select valid when the area places no field of this table: "select <Campos> from X"
    // becomes "select Current_Date from X".
    if (Lista.empty()) Lista = "Current_Date";
    std::string Sql = T.Select;
    // Goes on after the inserted list, so the list itself is not searched; 8 is the length of
    // "<Campos>".
    for (size_t P = Sql.find("<Campos>"); P != std::string::npos; P = Sql.find("<Campos>", P + Lista.size()))
      Sql.replace(P, 8, Lista);
    ConfereSelectUsuario(Sql);
    return Sql;
  }

  // The values of the select's parameters: the document's key, the others
  // from Valores; false when one is empty or zero (the client reads nothing).
  bool Liga(const std::string& Sql, const TLinhaValores& Valores, TParams& Ligados) const {
    Ligados = TParams();
    for (const std::string& Nome : ParametrosDoSql(Sql)) {
      if (Ligados.FindParam(Nome)) continue;
      // The key comes from the request even when Valores has an entry of this name, so the select
      // can't be bound to a second document.
      if (Utf8::IguaisSemCaixa(Nome, ParamDocumento)) {
        Ligados.CreateParam(TFieldType::ftInteger, Nome).Value = TValor::Inteiro32(FPedido.Documento);
        continue;
      }
      // With two columns of the same name the last one counts, as in MesmosValores.
      const TValor* Valor = nullptr;
      for (const auto& [Coluna, V] : Valores)
        if (Utf8::IguaisSemCaixa(Coluna, Nome)) Valor = &V;
      if (!Valor) throw std::runtime_error("Parametro: " + Nome + " não recebido.");
      if (VazioOuZero(*Valor)) return false;
      Ligados.CreateParam(TFieldType::ftInteger, Nome).Value = *Valor;
    }
    return true;
  }

  // The values each read of the table takes for the document: the root's
  // none but the document's key, a child's each row its parent's reads answer.
  std::vector<TLinhaValores> Leituras(const TTabelaGuardada& T, int Nivel) const {
    // One empty row, not an empty list: the root's select must run once with just the document's
    // key. For table 30 under 20 under 10, the select of 10 runs once, that of 20 at most once for
    // each row of 10, and the rows of 20 are returned for comparison with the values for 30.
    if (T.Pai == 0) return {{}};
    // Level 0 is the table asked for, so eight parents can be followed and a ninth raises this
    // instead of recursing without end.
    if (Nivel >= MaximoNiveis) throw std::runtime_error(MensagemTabelaFormularioInexistente(T.Pai));
    const TTabelaGuardada Pai = Tabela(T.Pai);
    const std::string Sql = Select(Pai);
    std::vector<TLinhaValores> R;
    for (const TLinhaValores& Valores : Leituras(Pai, Nivel + 1)) {
      TParams Ligados;
      // A parent row with a null, empty or zero value for a parameter leads to no read, so it adds
      // no rows.
      if (!Liga(Sql, Valores, Ligados)) continue;
      TKvQuery Q;
      Q.SetDatabase(&FSessao.Banco);
      Q.SetTransaction(&FLeitura);
      Q.SetSQLText(Sql);
      for (TKvParam& P : Q.Params()) P.SetValue(Ligados.ParamByName(P.Name()).Value);
      for (Q.Open(); !Q.Eof(); Q.Next()) {
        TLinhaValores Linha;
        for (size_t I = 0; I < Q.Fields().size(); ++I) Linha.emplace_back(Q.Fields()[I].Nome, Q.Valores()[I]);
        R.push_back(std::move(Linha));
      }
      Q.Close();
    }
    return R;
  }

  void ConfereEmpresaDocumento() const {
    for (const TDocumentoFormulario& D : Documentos) {
      if (D.Finalidade != FFinalidade) continue;
      DefinicaoProvedor Provedor{.ChavesMestre = {{ParamDocumento, D.Tabela, D.Acima}}};
      TParams Chave;
      Chave.CreateParam(TFieldType::ftInteger, ParamDocumento).Value = TValor::Inteiro32(FPedido.Documento);
      const std::optional<std::string> Recusada = EmpresaRecusadaNoEscopo(
          Chave, &Provedor, FSessao.Banco, [this](int Pk) { return FSessao.Direitos.Empresa(Pk); });
      if (Recusada) throw std::runtime_error(MensagemAcessoNegadoEmpresa(*Recusada));
      return;
    }
    // Reached when no entry has the area's kind, which includes a null kind, read as 0.
    throw std::runtime_error(MensagemAreaFormularioInexistente(FPedido.Area));
  }

private:
  void LeCampos() {
    TKvQuery Q;
    Q.SetDatabase(&FSessao.Banco);
    Q.SetSQLText(
        "select C.FK_FINALIDADEFORMULARIO from LOOPFORMULARIOS L\n"
        "  join CONFIGURACAOFORMULARIOS C on C.PK = L.FK_CONFIGURACAOFORMULARIOS\n"
        "where L.PK = :PK");
    Q.Params()[0].AsInteger(FPedido.Area);
    Q.Open();
    const bool Existe = !Q.Eof();
    FFinalidade = Existe ? Inteiro(Q, 0) : 0;
    Q.Close();
    if (!Existe) throw std::runtime_error(MensagemAreaFormularioInexistente(FPedido.Area));
    Q.SetSQLText(SqlCamposFormulario);
    Q.Params()[0].AsInteger(FPedido.Area);
    for (Q.Open(); !Q.Eof(); Q.Next()) {
      const auto T = [&Q](const char* Nome) { return Texto(Q.FindField(Nome)); };
      const auto I = [&Q](const char* Nome) { return Inteiro(Q.FindField(Nome)); };
      // Values go by position: the order must be that of TCampoArea and then TCampoMDLayout, as
      // two swapped integers or texts would still compile. The query's order by PK becomes the
      // order of the columns in Select.
      FCampos.push_back({I("FK_CAMPOSMD"),
                         T("NOMECAMPO"),
                         I("PKTABELA"),
                         I("FK_FINALIDADECAMPOSMD"),
                         {I("FK_CAMPOSMD"), T("NOMECAMPOMD"), I("FK_TIPOCAMPOMD"), I("TAMANHOCARACTERMD"),
                          T("NOMETABELAMD"), T("NOMETABELAPAIMD"), T("NOMEFKPAIMD")}});
    }
    Q.Close();
  }

  const TContextoSessao& FSessao;
  const TPedidoFormulario& FPedido;
  int FFinalidade = 0;
  std::vector<TCampoArea> FCampos;
  // The parents' stored selects run read-only, as the table's own.
  mutable TKvTransaction FLeitura;
};

bool MesmosValores(const TParams& Ligados, const TLinhaValores& Linha) {
  for (int I = 0; I < Ligados.Count(); ++I) {
    // Liga took this value from the request, so it needs no match; a select with no other
    // parameter matches any row.
    if (Utf8::IguaisSemCaixa(Ligados[I].Name, ParamDocumento)) continue;
    // Stays false when the row has no column of this name, which refuses the row. Null matches
    // only null.
    bool Igual = false;
    for (const auto& [Coluna, V] : Linha)
      if (Utf8::IguaisSemCaixa(Coluna, Ligados[I].Name))
        Igual = V.EhNulo() == Ligados[I].Value.EhNulo() && (V.EhNulo() || ComparaValores(V, Ligados[I].Value) == 0);
    if (!Igual) return false;
  }
  return true;
}

}  // namespace

std::string MontaSelectFormulario(const TContextoSessao& Sessao, const std::string& Texto, TParams& Params) {
  const TPedidoFormulario Pedido = DecodificaPedidoFormulario(Texto);
  const TMontagem Montagem(Sessao, Pedido);
  const TTabelaGuardada T = Montagem.Tabela(Pedido.Tabela);
  // Comes before the parents' selects run, so a document of a company refused to the user is not
  // read through them.
  Montagem.ConfereEmpresaDocumento();
  const std::string Sql = Montagem.Select(T);
  TLinhaValores DoCliente;
  for (int I = 0; I < Params.Count(); ++I) DoCliente.emplace_back(Params[I].Name, Params[I].Value);
  TParams Ligados;
  bool Derivados = Montagem.Liga(Sql, DoCliente, Ligados);
  if (Derivados) {
    Derivados = false;
    // A child table needs at least one parent row even when it has no parameter but the document.
    // With a parameter FK_ITEM sent as 7 and parent rows giving 5, 7 and 9, the second row accepts
    // it.
    for (const TLinhaValores& Linha : Montagem.Leituras(T, 0)) Derivados = Derivados || MesmosValores(Ligados, Linha);
  }
  if (!Derivados) throw std::runtime_error(MensagemValoresForaDoDocumento(T.Pk, Pedido.Documento));
  // Liga types every value as integer; the client's own type is put back where it sent that
  // parameter.
  for (int I = 0; I < Ligados.Count(); ++I)
    if (const TParam* Dado = Params.FindParam(Ligados[I].Name)) Ligados[I].DataType = Dado->DataType;
  // What the client sent and the select doesn't name is dropped here.
  Params = std::move(Ligados);
  return Sql;
}
