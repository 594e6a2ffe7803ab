#pragma once
// What the bank layouts, the titles and the beneficiary read of the bank
// selector: its component and kind, and the answers of the selected layout
// that the titles and the beneficiary ask for. TVEZuBanco derives from it;
// they see the selector through this class, so none of their units
// includes the selector's.
#include <string>

#include "boleto/Enumerados.h"

class TComponenteBoleto;

class TSeletorBanco {
public:
  TSeletorBanco(const TSeletorBanco&) = delete;
  TSeletorBanco& operator=(const TSeletorBanco&) = delete;

  TComponenteBoleto& VEZuBoleto;

  TVEZuTipoCobranca TipoCobranca() const { return FTipoCobranca; }

  // The layout's default text until one is set.
  virtual const std::string& PegaLocalPagamento() = 0;
  virtual int PegaTamanhoAgencia() const = 0;
  virtual int PegaTamanhoCarteira() const = 0;
  virtual int PegaTamanhoConta() const = 0;
  virtual const std::string& PegaCodigosMoraAceitos() const = 0;
  virtual int CalculaTamanhoMaximoNossoNumero(const std::string& Carteira, const std::string& NossoNumero,
                                              const std::string& Convenio) = 0;

protected:
  explicit TSeletorBanco(TComponenteBoleto& Boleto) : VEZuBoleto(Boleto) {}
  ~TSeletorBanco() = default;

  TVEZuTipoCobranca FTipoCobranca = cobNenhum;
};
