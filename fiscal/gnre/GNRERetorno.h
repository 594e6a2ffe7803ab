#pragma once
// The returned guides: saved guide files read back for printing, either the
// XML guide of layout 2.00 or the positional lines of layout 1.00.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fiscal/gnre/GuiaPosicional.h"

class TVEZuDFe;

struct TGNRERetorno : TDadosGuia {
  std::string NomeMunicipioEmitente;
  std::string NomeMunicipioDestinatario;
  Currency valorTipo11, valorTipo12, valorTipo22, valorTipo32, valorTipo42, valorTipo52;
  Currency ValorGNRE;
  TInfoCabec InfoCabec;
};

class GuiaRetorno {
public:
  TGNRERetorno& GNRE() { return FGNRE; }
  const TGNRERetorno& GNRE() const { return FGNRE; }

private:
  TGNRERetorno FGNRE;
};

class TGuiasRetorno {
public:
  // Dono must be a TVEZuGNRE.
  explicit TGuiasRetorno(TVEZuDFe& Dono);

  // Folder of the IBGE lookup's cache file; empty is the program's folder.
  std::string PathArquivoMunicipios;

  GuiaRetorno& AdicionaGuia();
  GuiaRetorno& PegaItem(size_t Indice) const { return *FItens.at(Indice); }
  size_t Quantidade() const { return FItens.size(); }
  void Limpa() { FItens.clear(); }

  // The file's bytes, read as UTF-8 when their declaration says so, else as
  // Windows-1252; a layout 2.00 guide as XML, anything else as positional
  // lines. A value that does not convert raises.
  bool CarregaArquivoRetorno(const std::string& NomeArquivo);
  // One guide for all the lines; true when a header or guide line was read.
  bool LeTexto(const std::vector<std::string>& Linhas);
  // One guide per "guia" element.
  bool LeXml(const std::string& Xml);

private:
  // The IBGE name of a municipality, or Codigo itself when none is found.
  std::string NomeMunicipio(const std::string& Uf, const std::string& Codigo) const;

  std::vector<std::unique_ptr<GuiaRetorno>> FItens;
};
