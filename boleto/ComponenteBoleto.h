#pragma once
// What the parts of the boleto component (the bank selector and its layouts,
// the beneficiary, the titles, the CNAB files and the printout) see of it:
// its settings, its parts, and the operations of the component that owns
// them. TVEZuBoleto derives from it; the parts hold this class, so none of
// their units includes the component's.
#include <functional>
#include <string>
#include <vector>

#include "boleto/Configuracoes.h"
#include "boleto/Enumerados.h"
#include "boleto/RetornoWS.h"
#include "platform/base/DataHora.h"

class TListadeBoletos;
class TSeletorBanco;
class TVEZuBanco;
class TVEZuBoletoFCClass;
class TVEZuCedente;
class TVEZuTitulo;

class TComponenteBoleto {
public:
  TComponenteBoleto(const TComponenteBoleto&) = delete;
  TComponenteBoleto& operator=(const TComponenteBoleto&) = delete;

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

  // Built before the component's parts and gone after them.
  TListaVEZuBoletoRetornoWS ListaRetornoWeb;
  VEZuBoletoWS::TConfiguracoes Configuracoes;

  // The parts that the component owns.
  TVEZuBanco& Banco;
  TVEZuCedente& Cedente;
  TListadeBoletos& ListadeBoletos;

  // The same selector as Banco, as the titles and the beneficiary ask it.
  virtual TSeletorBanco& SeletorBanco() = 0;

  // A new title at the end of ListadeBoletos.
  virtual TVEZuTitulo& CriaTituloNaLista() = 0;

  // Appends to Lista the standard lines of the title (protest, negativation,
  // rebate, discounts, interest, fine, payment limit) when
  // ImprimirMensagemPadrao is set.
  virtual void AdicionarMensagensPadroes(const TVEZuTitulo& Titulo, std::vector<std::string>& Lista) const = 0;

  // The printout; assigning either side links both, and the side that goes
  // away clears the other's link.
  virtual TVEZuBoletoFCClass* VEZuBoletoFC() const = 0;
  virtual void AtribuiVEZuBoletoFC(TVEZuBoletoFCClass* Valor) = 0;

protected:
  // The parts, bound before the component builds them.
  TComponenteBoleto(TVEZuBanco& Banco, TVEZuCedente& Cedente, TListadeBoletos& ListadeBoletos)
      : Banco(Banco), Cedente(Cedente), ListadeBoletos(ListadeBoletos) {}
  ~TComponenteBoleto() = default;
};
