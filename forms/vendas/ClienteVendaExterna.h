#pragma once
// The customer of a remote seller's order or quotation file, in the remote
// sales module's customer packet: the customer of the company scope with
// the file's CNPJ or CPF, or a new one, filled from the file's customer
// line; the order and quotation imports save it with their document.
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "platform/net/SocketConnection.h"
#include "regras/vendas/ArquivoVendaExterna.h"

class TClienteVendaExterna {
public:
  TClienteVendaExterna();
  TClienteVendaExterna(const TClienteVendaExterna&) = delete;
  TClienteVendaExterna& operator=(const TClienteVendaExterna&) = delete;

  // Opens the customer of the file's document and fills it, with the seller
  // linked. A customer not found is created only from a CNPJ or CPF of right
  // check digits; otherwise EVEZuException names the document and nothing
  // is open. The telephones wait for the save (AcrescentaTelefones).
  void Le(const VendaExterna::TClienteArquivo& Arquivo, int Vendedor);
  // The file's two telephones that the customer does not have yet.
  void AcrescentaTelefones();
  // The person kind changed on the review: the documents of the other kind
  // cleared (CPF and RG of a legal person, CNPJ and the registrations of a natural one).
  void LimpaDocumentosDoOutroTipo();
  void Fecha();
  // The customer as the document's taxes and totals read it, from the packet
  // being saved: person kind, exemption reason, final consumer and ICMS contributor.
  LeiturasPedidoVenda::TClientePedido ClienteDoPacote();

  TKvSharedConnection ShCVendaRemota;
  TKvClientDataSet cdsEntidades;
  TKvClientDataSet cdsEnderecos;
  TKvClientDataSet cdsTelefones;
  TKvClientDataSet cdsInternet;
  TKvClientDataSet cdsVendedoresCliente;
  TKvClientDataSet cdsClientes;
  TKvClientDataSet cdsContatos;

private:
  void Abre(const VendaExterna::TClienteArquivo& Arquivo);
  void LeEntidade(const VendaExterna::TClienteArquivo& Arquivo);
  void LeEndereco(const VendaExterna::TClienteArquivo& Arquivo);
  void AcrescentaEmail(const std::string& Email, bool EmissaoNFe, bool Financeiro);
  void AcrescentaContato(const std::string& Nome, const std::string& Email);
  void LigaVendedor(int Vendedor);
};
