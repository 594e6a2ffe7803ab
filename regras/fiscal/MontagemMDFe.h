#pragma once
// The MDF-e of a stored manifest, built from the rows the operations form
// read: the company, the manifest with its loading municipalities, route
// states, unloading municipalities with their documents, transport and
// load units, vehicles and drivers. The identification takes the state,
// environment and emission form from the component's configuration. It
// copies values and maps the record's codes (CodigoMDFeDoRegistro): the
// counts and totals were stored by the registration.
#include <string>
#include <string_view>

class TClientDataSet;

namespace MDFe {
class TMDFe;
class TVEZuMDFe;
}  // namespace MDFe

// The MDF-e code of a record column's value ("FK_TipoVeiculo" 0 gives
// "06"); empty for a value the mapping does not list.
std::string CodigoMDFeDoRegistro(std::string_view Coluna, std::string_view Valor);

struct TFontesMDFe {
  TClientDataSet& Empresa;
  TClientDataSet& MDF;
  TClientDataSet& Carregamento;
  TClientDataSet& Percurso;
  TClientDataSet& Descarregamento;
  TClientDataSet& Documentos;
  TClientDataSet& UnidadeTransporte;
  TClientDataSet& UnidadeCarga;
  TClientDataSet& Veiculos;
  TClientDataSet& Motoristas;
  std::string VersaoSistema;  // verProc
};

class TMontagemMDFe {
public:
  TMontagemMDFe(MDFe::TVEZuMDFe& Componente, const TFontesMDFe& Fontes) : FComponente(Componente), F(Fontes) {}

  // Empties the component's manifests and builds the open manifest as the
  // only one, step by step; a step's exception ends the build.
  MDFe::TMDFe& PreencheMDFe();

  // Empties the component's manifests, adds one and fills its ide group.
  MDFe::TMDFe& PreencheIdeMDFe();
  void PreencheCarregamentoMDFe(MDFe::TMDFe& M);
  void PreenchePercursoMDFe(MDFe::TMDFe& M);
  void PreencheEmitenteMDFe(MDFe::TMDFe& M);
  void PreencheDocumentosMDFe(MDFe::TMDFe& M);
  // The first vehicle the traction one with the drivers, the others trailers.
  void PreencheRodoviarioMDFe(MDFe::TMDFe& M);
  void PreencheTotaisMDFe(MDFe::TMDFe& M);
  void PreencheInfAdicMDFe(MDFe::TMDFe& M);

private:
  std::string PlacaTracao();

  MDFe::TVEZuMDFe& FComponente;
  TFontesMDFe F;
};
