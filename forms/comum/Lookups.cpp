#include "forms/comum/Lookups.h"

#include <stdexcept>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"

const std::vector<DefinicaoLookup>& CatalogoLookups() {
  static const std::vector<DefinicaoLookup> Lookups{
      {"GrupoEmpresas", "GRUPOEMPRESAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadGrupoEmpresas"},
      {"GrupoEntidades", "GRUPOENTIDADES", "CODIGOGRUPO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadGrupoEntidades"},
      {"Paises", "PAISES", "CODIGOBACEN", "NOME", TEscopoEmpresa::Nenhum, "AbreCadPaises"},
      {"TipoContato", "TIPOCONTATOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadTipoContato"},
      {"Regiao", "REGIAO", "CODREGIAO", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadRegiao"},
      {"FormaConhecimento", "FORMACONHECIMENTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum,
       "AbreCadFormaConhecimento"},
      {"Estados", "ESTADOS", "SIGLAESTADOS", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoProduto", "TIPOPRODUTO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"UnidadeMedida", "UNIDADEMEDIDA", "CODIGOUNIDADE", "DESCRICAO", TEscopoEmpresa::Grupo, "AbreCadUnidadeFisica"},
      {"UnidadeEmbalagem", "UNIDADEMEDIDA", "CODIGOUNIDADE", "DESCRICAO", TEscopoEmpresa::Grupo,
       "AbreCadUnidadeFisica", "UNIDADEMEDIDA.EMBALAGEM = 'S'"},
      {"TipoCodigoBarras", "TIPOCODIGOBARRAS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"DriverImpressora", "DRIVERIMPRESSORA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"SelectsRelatorios", "SELECTSRELATORIOS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoAreaRelatorio", "TIPOAREARELATORIO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoEtiqueta", "TIPOETIQUETA", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"FormatoImpressaoCampo", "FORMATOIMPRESSAOCAMPO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"TipoImagemTermica", "TIPOIMAGEM", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "TIPOIMAGEM.CODIGO in (1, 3, 4, 5, 6)"},
      {"TipoImagem", "TIPOIMAGEM", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      {"Imagens", "IMAGENS", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, "AbreCadImagens"},
      {"TipoCampoResumo", "TIPOCAMPORESUMO", "CODIGO", "DESCRICAO", TEscopoEmpresa::Nenhum, ""},
      // The invoice and RPS series counters (7, 76) and kind 49 take no numbering parameter.
      {"TipoCadastro", "TIPOCADASTRO", "PK", "DESCRICAO", TEscopoEmpresa::Nenhum, "",
       "TIPOCADASTRO.PK not in (7, 49, 76)"},
  };
  return Lookups;
}

const DefinicaoLookup& ProcuraLookup(const std::string& Nome) {
  for (const DefinicaoLookup& L : CatalogoLookups())
    if (L.Nome == Nome) return L;
  throw std::logic_error("Lookup desconhecido: " + Nome);
}

std::string SqlLookup(const DefinicaoLookup& L) {
  const std::string T = L.Tabela + ".";
  std::string Sql = "select " + T + "PK, " + T + L.CampoCodigo + ", " + T + L.CampoDescricao + " from " + L.Tabela +
                    "\nwhere ClausulaLookup";
  if (!L.Condicao.empty()) Sql += " and " + L.Condicao;
  switch (L.Escopo) {
    case TEscopoEmpresa::Nenhum: break;
    case TEscopoEmpresa::Empresa: Sql += " <<and " + T + "FK_EMPRESAS = :FK_EMPRESAS>>"; break;
    case TEscopoEmpresa::Grupo:
      Sql += " <<and (" + T + "FK_EMPRESAS = :FK_EMPRESAS or " + T + "FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)>>";
      break;
  }
  return Sql;
}

void ConfiguraLookup(TKvDbLookupComboBox& Combo, const DefinicaoLookup& L) {
  const TKvAmbiente& A = KvAmbiente();
  Combo.ListNomeTabelas = L.Tabela + ";";
  Combo.AtribuiSQL(SqlLookup(L));
  AtribuiParamsEscopo(Combo.Params, L.Escopo);
  Combo.AtribuiKeyField("PK");
  Combo.AtribuiKeyFieldDisplay(L.CampoCodigo);
  Combo.KeyFieldAssociado = L.CampoDescricao;
  Combo.ListField = L.CampoCodigo + ";" + L.CampoDescricao + ";";
  Combo.ListFieldDisplay = "Código;Descrição;";
  Combo.AtribuiRemoteServer(A.RemoteServer);
  Combo.AtribuiBotaoAdicional(!L.Rotina.empty());
  const std::string Rotina = L.Rotina;
  Combo.OnClickBtnAdicional = [&Combo, Rotina](TComponent*, int& Chave) {
    const TField* Campo = Combo.DataSource() && Combo.DataSource()->DataSet()
                              ? Combo.DataSource()->DataSet()->FindField(Combo.DataField())
                              : nullptr;
    Chave = AbreRotinaNomeada(Rotina, Combo.Owner(), Campo ? Campo->AsInteger() : 0);
  };
}
