#pragma once
// The boleto component: one beneficiary, the bank layout, the titles to
// print (one boleto each) and the bank web-service settings.
#include <string>
#include <vector>

#include "boleto/Banco.h"
#include "boleto/Cedente.h"
#include "boleto/ComponenteBoleto.h"
#include "boleto/Titulo.h"

class TChaveSegredos;
class TIniFile;

class TVEZuBoleto final : public TComponenteBoleto {
public:
  TVEZuBoleto() : TComponenteBoleto(FBanco, FCedente, FListadeBoletos) {}
  ~TVEZuBoleto();

  TSeletorBanco& SeletorBanco() override { return FBanco; }
  TVEZuTitulo& CriaTituloNaLista() override;
  void AdicionarMensagensPadroes(const TVEZuTitulo& Titulo, std::vector<std::string>& Lista) const override;
  TVEZuBoletoFCClass* VEZuBoletoFC() const override { return FVEZuBoletoFC; }
  void AtribuiVEZuBoletoFC(TVEZuBoletoFCClass* Valor) override;

  // The component's settings in one section of a settings file, the sub-
  // objects' keys prefixed with their names ("Banco.TipoCobranca"). Secrets
  // are written encrypted under Chave; reading takes either stored form.
  void GravaNoIni(TIniFile& Ini, const std::string& Secao, const TChaveSegredos& Chave);
  void LeDoIni(const TIniFile& Ini, const std::string& Secao, const TChaveSegredos& Chave);

private:
  // Declared so that they go in this order: titles, beneficiary, bank, and
  // then the base's settings and web-service answers.
  TVEZuBanco FBanco{*this};
  TVEZuCedente FCedente{*this};
  TListadeBoletos FListadeBoletos;
  TVEZuBoletoFCClass* FVEZuBoletoFC = nullptr;
};
