#pragma once
// The boleto component: one beneficiary, the bank layout, the titles to
// print (one boleto each) and the bank web-service settings.
#include <functional>
#include <string>
#include <vector>

#include "boleto/Banco.h"
#include "boleto/Cedente.h"
#include "boleto/Configuracoes.h"
#include "boleto/Enumerados.h"
#include "boleto/RetornoWS.h"
#include "boleto/Titulo.h"
#include "platform/base/DataHora.h"

class TChaveSegredos;
class TIniFile;
class TVEZuBoletoFCClass;

class TVEZuBoleto {
public:
  TVEZuBoleto() = default;
  ~TVEZuBoleto();
  TVEZuBoleto(const TVEZuBoleto&) = delete;
  TVEZuBoleto& operator=(const TVEZuBoleto&) = delete;

  bool Homologacao = false;  // kept for bank web services
  std::string PrefixArqRemessa, NomeArqRemessa, DirArqRemessa;
  std::string NomeArqRetorno, DirArqRetorno;
  // Written by the return readers.
  int NumeroArquivo = 0;
  TDateTime DataArquivo = 0, DataCreditoLanc = 0;
  // Return readers take the beneficiary from the file instead of checking it.
  bool LeCedenteRetorno = false;
  TVEZuLayoutRemessa LayoutRemessa = c400;
  bool ImprimirMensagemPadrao = true;
  bool RemoveAcentosArqRemessa = false;
  bool LerNossoNumeroCompleto = false;
  // The date and time that remittance records and file names take.
  std::function<TDateTime()> Relogio = Now;

  // Declared so that they go in this order: titles, beneficiary, bank,
  // settings, web-service answers.
  TListaVEZuBoletoRetornoWS ListaRetornoWeb;
  VEZuBoletoWS::TConfiguracoes Configuracoes;
  TVEZuBanco Banco{*this};
  TVEZuCedente Cedente{*this};
  TListadeBoletos ListadeBoletos;

  // The printout; assigning either side links both, and the side that goes
  // away clears the other's link.
  TVEZuBoletoFCClass* VEZuBoletoFC() const { return FVEZuBoletoFC; }
  void AtribuiVEZuBoletoFC(TVEZuBoletoFCClass* Valor);

  // A new title at the end of ListadeBoletos.
  TVEZuTitulo& CriaTituloNaLista();

  // Appends to Lista the standard lines of the title (protest, negativation,
  // rebate, discounts, interest, fine, payment limit) when
  // ImprimirMensagemPadrao is set.
  void AdicionarMensagensPadroes(const TVEZuTitulo& Titulo, std::vector<std::string>& Lista) const;

  // The component's settings in one section of a settings file, the sub-
  // objects' keys prefixed with their names ("Banco.TipoCobranca"). Secrets
  // are written encrypted under Chave; reading takes either stored form.
  void GravaNoIni(TIniFile& Ini, const std::string& Secao, const TChaveSegredos& Chave);
  void LeDoIni(const TIniFile& Ini, const std::string& Secao, const TChaveSegredos& Chave);

private:
  TVEZuBoletoFCClass* FVEZuBoletoFC = nullptr;
};
