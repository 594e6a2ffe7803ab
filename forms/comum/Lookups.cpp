/*
 * Turns a catalogue lookup into a working combo: tables, parameters, key, columns, provider and
 * the extra button that opens a registration. ConfiguraLookup does the common set-up, and
 * CriaLookup and CriaCaixaSelecao create a combo and pass it through. The LigaCadastro functions
 * then swap the extra button's handler for a special one, so they have to run after
 * ConfiguraLookup. ChaveEscolhida reads the key back from what the combo shows.
 */
#include "forms/comum/Lookups.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"

namespace {

// Without a dot, find gives npos, and npos + 1 wraps to 0, so the whole name is kept; "T.CODIGO"
// gives "CODIGO".
std::string SemTabelaLookup(const std::string& Coluna) { return Coluna.substr(Coluna.find('.') + 1); }

// The lookup's table, then the other tables its columns name.
std::string TabelasLookup(const DefinicaoLookup& L) {
  std::string Tabelas = L.Tabela + ";";
  for (const DefinicaoColunaLookup& C : L.Colunas) {
    // Columns need their table prefix here, since a name without a dot would be listed whole as a
    // table. Table A with columns A.X, B.Y and B.Z gives "A;B;".
    const std::string Tabela = C.Campo.substr(0, C.Campo.find('.')) + ";";
    if (Tabelas.find(Tabela) == std::string::npos) Tabelas += Tabela;
  }
  return Tabelas;
}

}  // namespace

TKvDbLookupComboBox* CriaLookup(TComponent* Dono, const std::string& Nome, const std::string& Lookup,
                                TDataSource& Fonte, const std::string& Campo) {
  auto* Combo = new TKvDbLookupComboBox(Dono);
  Combo->SetName(Nome);
  ConfiguraLookup(*Combo, ProcuraLookup(Lookup));
  Combo->AtribuiDataSource(&Fonte);
  Combo->AtribuiDataField(Campo);
  return Combo;
}

TKvDbLookupComboBox* CriaCaixaSelecao(TComponent* Dono, const std::string& Nome, const std::string& Lookup) {
  auto* C = new TKvDbLookupComboBox(Dono);
  C->SetName(Nome);
  ConfiguraLookup(*C, ProcuraLookup(Lookup));
  // The extra button shown, doing nothing unless the caller gives it a routine.
  C->OnClickBtnAdicional = nullptr;
  // Must follow ConfiguraLookup, which shows the button only for a lookup that has a routine.
  C->AtribuiBotaoAdicional(true);
  C->Kovra()->SetObrigatorio(true);
  return C;
}

void ConfiguraLookup(TKvDbLookupComboBox& Combo, const DefinicaoLookup& L) {
  const TKvAmbiente& A = KvAmbiente();
  Combo.ListNomeTabelas = TabelasLookup(L);
  Combo.AtribuiLookup(L.Nome);
  // Kept so that values already set survive a new set-up: the parameters are rebuilt from the
  // lookup's own list, and those with the same name get their old content back.
  const TParams Anteriores = Combo.Params;
  Combo.Params = TParams();
  for (const std::string& Nome : ParametrosDoLookup(L)) {
    TParam& Param = Combo.Params.CreateParam(TFieldType::ftUnknown, Nome);
    if (const TParam* Valor = Anteriores.FindParam(Nome)) Param = *Valor;
  }
  // The company the server scopes the rows by (or its group), checked against the user's.
  if (EscopoDasChaves(L) != TEscopoEmpresa::Nenhum) {
    // Taken afresh from the environment on each set-up, not carried over from the earlier
    // parameters.
    Combo.Params.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS").Value = TValor::Inteiro32(A.PkEmpresa());
    Combo.Params.CreateParam(TFieldType::ftInteger, "FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  }
  Combo.AtribuiKeyField(L.Chave);
  Combo.AtribuiKeyFieldDisplay(SemTabelaLookup(L.CampoCodigo));
  Combo.KeyFieldAssociado = SemTabelaLookup(L.CampoDescricao);
  if (L.Colunas.empty()) {
    Combo.ListField = SemTabelaLookup(L.CampoCodigo) + ";" + SemTabelaLookup(L.CampoDescricao) + ";";
    Combo.ListFieldDisplay = "Código;Descrição;";
  }
  // The lists run in parallel, each entry closed by a semicolon: entry n of each describes the
  // same column.
  for (const DefinicaoColunaLookup& C : L.Colunas) {
    Combo.ListField += SemTabelaLookup(C.Campo) + ";";
    Combo.ListFieldDisplay += C.Titulo + ";";
    Combo.ListFieldLength += std::to_string(C.Largura) + ";";
  }
  Combo.AtribuiMinimoParaSelect(L.MinimoParaSelect);
  Combo.AtribuiRemoteServer(A.RemoteServer);
  Combo.AtribuiProviderName(L.Provedor);
  Combo.AtribuiBotaoAdicional(!L.Rotina.empty());
  // Copied because the handler runs long after this call, when L may be gone.
  const std::string Rotina = L.Rotina, Tabela = L.Tabela, Coluna = L.Chave;
  Combo.OnClickBtnAdicional = [&Combo, Rotina, Tabela, Coluna](TComponent*, int& Chave) {
    TClientDataSet* Dados = Combo.DataSource() ? Combo.DataSource()->DataSet() : nullptr;
    TField* Campo = Dados ? Dados->FindField(Combo.DataField()) : nullptr;
    // A lookup keyed by PK hands the routine's answer straight back through Chave; an unbound
    // combo or a null field opens the routine on 0.
    if (Coluna == "PK") {
      Chave = AbreRotinaNomeada(Rotina, Combo.Owner(), Campo ? Campo->AsInteger() : 0);
      return;
    }
    // Keyed by another column: the registration opens on the row holding the
    // bound value, and the row it answers gives the value written.
    int Atual = 0;
    if (Campo && !Campo->IsNull()) {
      Atual = PkDaLinha(Tabela, {{Coluna, Campo->Value()}});
    }
    const int Escolhida = AbreRotinaNomeada(Rotina, Combo.Owner(), Atual);
    // Nothing is written when no row was picked, the combo has no bound field, or it cannot be
    // edited now.
    if (Escolhida == 0 || !Campo || !Combo.CanFocus() || Combo.ReadOnly()) return;
    // Only a browsing dataset needs Edit; one already inserting or editing keeps its state.
    if (Dados->State() == TDataSetState::dsBrowse) Dados->Edit();
    Campo->SetValue(ValorCampoPorPk(Tabela, Coluna, Escolhida));
    // The field was written directly and not through the combo, so its display has to be
    // refreshed.
    Combo.AtualizaExibicao();
  };
}

int ChaveEscolhida(TKvDbLookupComboBox& Combo) {
  // The blank test comes first, so empty text is not put through ValidaConteudo. The key is read
  // from the combo's own records, and is the PK even for a lookup keyed by another column.
  if (Utf8::Apara(Combo.LeText()).empty() || !Combo.ValidaConteudo()) return 0;
  return Combo.Dados().FieldByName("PK").AsInteger();
}
int PadraoConfiguracaoEtiqueta(int PkConfiguracao) {
  if (PkConfiguracao == 0) return 0;
  const TValor V = ValorCampoPorPk("CONFIGURACAOETIQUETAS", "FK_PADRAOETIQUETA", PkConfiguracao);
  // A value that is not an integer, such as an empty one, counts as no standard.
  return V.EhInteiro() ? static_cast<int>(V.ComoInteiro()) : 0;
}

void LigaCadastroProdutoDaVariante(TKvDbLookupComboBox& Combo) {
  Combo.AtribuiBotaoAdicional(true);
  Combo.OnClickBtnAdicional = [&Combo](TComponent*, int& Resultado) {
    TClientDataSet* Dados = Combo.DataSource() ? Combo.DataSource()->DataSet() : nullptr;
    TField* Campo = Dados ? Dados->FindField(Combo.DataField()) : nullptr;
    // The bound field holds a variant, while the registration opens on products, so the product is
    // looked up first; with no variant bound it opens on 0.
    const TValor P =
        Campo && !Campo->IsNull() ? ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Campo->AsInteger()) : TValor();
    const int Produto =
        AbreRotinaNomeada("AbreCadProdutos", Combo.Owner(), {P.EhInteiro() ? static_cast<int>(P.ComoInteiro()) : 0, 1});
    // The product answered gives its active grid row of the lowest key.
    Resultado = Produto == 0 ? 0
                             : PkDaLinha("GRADEPRODUTO", {{"FK_PRODUTOS", TValor::Inteiro32(Produto)},
                                                          {"ATIVO", TValor::Texto("S")}});
  };
}

void LigaCadastroConfiguracaoEtiqueta(TKvDbLookupComboBox& Combo) {
  Combo.AtribuiBotaoAdicional(true);
  Combo.OnClickBtnAdicional = [&Combo](TComponent*, int& Resultado) {
    // Taken from the combo's text and not from a bound field, so it also works for a combo without
    // a data source. The routine is picked at each click: standard 3 opens the bar code
    // registration, while 2, or no layout chosen, opens the graphic one.
    const int Pk = ChaveEscolhida(Combo);
    const int Padrao = PadraoConfiguracaoEtiqueta(Pk);
    const char* Rotina = Padrao == 1                 ? "AbreCadConfiguracaoEtiquetas"
                         : Padrao == 3 || Padrao == 4 ? "AbreLibCadConfigEtiquetasCodBarras"
                                                      : "AbreCadConfiguracaoEtiquetasGrafica";
    Resultado = AbreRotinaNomeada(Rotina, Combo.Owner(), Pk);
  };
}
