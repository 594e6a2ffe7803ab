#pragma once
// The boleto printout on the report layer: picks the report of the layout,
// and previews, prints or exports it (PDF file or stream, HTML, JPEG pages).
#include <iosfwd>
#include <string>

#include "boleto/BoletoFC.h"

class TVEZuBoletoFCFortesFr;
namespace Rel {
class TRelatorio;
}

class TVEZuBoletoFCFortes : public TVEZuBoletoFCClass {
public:
  std::string ArquivoSaida;     // a ".pdf" name makes EmiteBoletos export a PDF
  std::string ImpressoraSaida;
  // Captions some banks want; empty keeps the designed ones.
  std::string RotuloEspecie, RotuloQuantidade, RotuloInstrucoes, RotuloDesconto;
  std::string RotuloOutrasDeducoes, RotuloAutenticacao;
  std::string FonteLinhaDigitavel;
  int TamanhoFonteLinhaDigitavel = 0;
  bool NegritoLinhaDigitavel = false;

  void ImprimeTitulos() override;
  void ImprimeTitulosEmFluxo(std::ostream* Stream) override;
  void ImprimeRelatorio(std::ostream* Stream);
  // The print dispatcher's output set-up and print run.
  void ConfiguraSaida(const std::string& Impressora, const std::string& Arquivo, int Copias);
  void EmiteBoletos();
  void AplicaTextosPersonalizados(TVEZuBoletoFCFortesFr& Form) const;

private:
  void Renderiza(Rel::TRelatorio& Relatorio, bool Exporta, TVEZuBoletoFCFiltro Tipo,
                 std::ostream* Stream);
};
