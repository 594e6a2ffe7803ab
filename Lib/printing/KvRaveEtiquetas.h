#pragma once
// The label sheet host: the report "RptEtiquetas" whose data band
// "DataBandEtiquetas" repeats once per row of the caller's dataset, in the
// band's columns, on the page "RptEtiquetas.PgEtiquetas" inside the region
// "RegiaoEtiquetas". Objects bound to a field show the row's value.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Lib/printing/KvRaveForm.h"
#include "platform/report/Objetos.h"
#include "platform/report/Relatorio.h"

class TClientDataSet;

class TKvRaveEtiquetas {
public:
  // Frees the host there is and makes a new one. The copies go to printer
  // jobs; a file holds each page once.
  static void Inicia(const std::string& NomeImpressora, const std::string& ArquivoSaida, int Copias);
  // Raises "KvRaveEtiquetas não inicializado" without a host.
  static TKvRaveEtiquetas& Obtem();
  static void Termina(std::string& Arquivos);

  // The label rows (the data view "DataViewEtiquetas"), one label each.
  TClientDataSet* DataView = nullptr;

  Rel::TRelatorio* Pagina();
  TRegiaoForm* Regiao();
  Rel::TBanda* Banda();
  void DefinePapel(bool Carta, bool Rolo, bool DriverEtiqueta, double AlturaEtiqueta);
  // Roll: 105 mm wide and the label's height; else letter or A4 without the
  // label-printer driver, 105 x 297 mm with it.
  Rel::TPapel Papel() const;
  // With the dataset on a row: every object of the band hidden when all the
  // row's fields are empty, shown otherwise.
  void ValidaLinha();

  // Bound to a field of the rows; each answers the object.
  Rel::TRotulo* AdicionaTexto(double Rotacao, const std::string& Campo, const Rel::TFonte& Fonte,
                              const std::string& Justificacao, const std::string& Nome, double Esquerda, double Topo,
                              double Largura, double Altura);
  Rel::TMemo* AdicionaMemo(const std::string& Campo, const Rel::TFonte& Fonte, const std::string& Justificacao,
                           const std::string& Nome, double Esquerda, double Topo, double Largura, double Altura);
  Rel::TCodigoBarras* AdicionaCodigoBarras(int Rotacao, Rel::TTipoCodigoBarras Tipo, const std::string& Campo,
                                           const std::string& Justificacao, const std::string& Nome, double Esquerda,
                                           double Topo, double Altura, double LarguraBarra);
  Rel::TImagem* AdicionaImagemDados(const std::string& Campo, const std::string& Nome, double Esquerda, double Topo,
                                    double Largura, double Altura);
  // Not bound.
  Rel::TImagem* AdicionaImagem(std::string_view Imagem, double Esquerda, double Topo, double Largura, double Altura);
  Rel::TLinha* AdicionaLinha(const std::string& Nome, Rel::TCor Cor, double LarguraLinha, double Esquerda,
                             double Topo, double Largura, double Altura);
  Rel::TCaixa* AdicionaRetangulo(const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo, double LarguraLinha,
                                 double Esquerda, double Topo, double Largura, double Altura);
  Rel::TCaixa* AdicionaElipse(const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo, double LarguraLinha,
                              double Esquerda, double Topo, double Largura, double Altura);

  Rel::TDocumento Prepara();
  void Executa();

private:
  TKvRaveEtiquetas();
  struct TLigado {
    Rel::TObjeto* Objeto;
    std::string Campo;
  };
  std::string FImpressora, FArquivoSaida, FArquivosJpeg;
  int FCopias = 1;
  bool FCarta = false, FRolo = false, FDriverEtiqueta = false;
  double FAlturaEtiqueta = 0;
  Rel::TRelatorio FRelatorio{"RptEtiquetas"};
  TRegiaoForm FRegiao{"RegiaoEtiquetas", 0, 0, 0, 0};
  Rel::TBanda* FBanda;
  std::vector<TLigado> FLigados;
};
