#pragma once
// "Pesquisa Cliente Por Telefone": the caller's number typed, the customers
// whose numbers (without area code) begin with it listed, or found by name or
// address; the customer opened for confirmation or registered on the spot
// with its address, telephone and e-mail. The answer is the customer's key.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TButton;
class TComboBox;
class TEdit;
class TKvDbGrid;
class TKvDbRadioGroup;
class TKvDbLookupComboBox;
class TPageControl;
class TTabSheet;

class TPesquisaClientePorTelefone : public TTelaGenerica {
public:
  explicit TPesquisaClientePorTelefone(TComponent* Dono);
  ~TPesquisaClientePorTelefone() override;

  // The list of the scope's customers' telephones with its calculated columns.
  void Carrega();
  // The confirmed customer's key, 0 when none was.
  int Resposta() const { return FResposta; }

  TKvClientDataSet cdsTelefonesPesquisa, cdsClientes, cdsClienteEndereco, cdsClienteTelefone, cdsClientesInternet;
  TDataSource dsTelefonesPesquisa{&cdsTelefonesPesquisa}, dsClientes{&cdsClientes},
      dsClienteEndereco{&cdsClienteEndereco}, dsClienteTelefone{&cdsClienteTelefone};

  // PesquisaClientePorTelefoneRegras.cpp
  void PesquisaTelefone();
  void PesquisaTexto();
  // The customer tab on the current row's customer (Existente) or a new one.
  void AbreCliente(bool Existente);
  // The customer with its rows saved in one transaction; the form closes with its key.
  void Confirma();
  // Back to the search, the customer dropped.
  void CancelaCliente();
  void AplicaPessoa();

private:
  void CriaPesquisa(TTabSheet& Pagina);
  void CriaCliente(TTabSheet& Pagina);
  void Tecla(uint16_t& Key, TShiftState Shift);
  void NovoCliente();
  void SaiNome();
  void SaiCep();
  void GravaEmail();
  void Filtra(std::string Digitos, std::string Texto);
  bool Filtrada(const TClientDataSet& D) const;
  void PreencheCalculados();

  int FResposta = 0;
  bool FPesquisando = false;
  std::string FDigitos, FTexto;       // the list's filter: a number's beginning, a text contained
  std::string FNomeNaEntrada, FCepNaEntrada;
  TPageControl* PageControl = nullptr;
  TTabSheet *TabPesquisa = nullptr, *TabCliente = nullptr;
  TPanel *PSelecao = nullptr, *PDados = nullptr;
  TEdit *ECTelefonePesquisa = nullptr, *ECTextoPesquisa = nullptr, *ECEmail = nullptr;
  TComboBox* CBPesquisaPor = nullptr;
  TButton* BtnInclue_ = nullptr;
  TKvDbGrid* DBGClientes = nullptr;
  TKvDbRadioGroup* DBRGPessoa = nullptr;
  TKvDbLookupComboBox* DBLCBEstado = nullptr;
  TGroupBox *GrpPessoaJuridica = nullptr, *GrpPessoaFisica = nullptr;
};

// The search shown modally over the owner; the customer confirmed, else 0.
int AbrePesquisaClientePorTelefone(TComponent* Dono);
