/*
 * Gives the printout tests a billing that is ready to print. The constructor chooses the bank and
 * fills in the beneficiary, adds two titles through NovoTitulo and then gives the printout a
 * pointer to the same Boleto. Tests can therefore change the beneficiary or a title afterwards,
 * and the next report built from FC shows the change.
 */
#pragma once
// The boleto printout tests' data: a Bradesco beneficiary, the published
// Bradesco title and a second one, and the printout linked to them.
#include <string>

#include "boleto/Boleto.h"
#include "boleto/impressao/BoletoFCFortes.h"
#include "tests/boleto/LinhasCnab.h"
#include "tests/platform/report/Ferramentas.h"

// The PIX code of the BR Code tests' dynamic charge.
inline constexpr char EmvExemplo[] =
    "00020101021226770014br.gov.bcb.pix2555pix.example.com/qr/93598be0-1bd0-4997-8318-"
    "81776a1d8a995204000053039865802BR5907EMPRESA6009SAO PAULO61080131010062070503***6304E88A";

class ComBoletos : public ::testing::Test {
protected:
  ComBoletos() {
    PreparaCedente(Boleto, cobBradesco);
    TVEZuCedente& C = Boleto.Cedente;
    C.AtribuiConta("0039232");
    C.FantasiaCedente = "Flores Ação";
    C.Logradouro = "Rua das Flores";
    C.NumeroRes = "100";
    C.Bairro = "Centro";
    C.UF = "SP";
    C.Telefone = "(11) 3333-4444";
    NovoTitulo("2125525", EncodeDate(2011, 2, 5), "1001", "José da Silva", "123.456.789-09");
    NovoTitulo("2125526", EncodeDate(2011, 3, 5), "1002", "Maria Souza Ltda", "11.444.777/0001-61");
    FC.AtribuiVEZuBoleto(&Boleto);
    FC.AtribuiNomeArquivo(Pasta / "boleto");
  }

  TVEZuTitulo& NovoTitulo(const std::string& NossoNumero, TDateTime Vencimento,
                          const std::string& Documento, const std::string& Pagador,
                          const std::string& CpfCnpj) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("06");
    T.AtribuiNossoNumero(NossoNumero);
    T.NumeroDocumento = Documento;
    T.DataDocumento = EncodeDate(2011, 1, 20);
    T.DataProcessamento = EncodeDate(2011, 1, 21);
    T.AtribuiVencimento(Vencimento);
    T.AtribuiValorDocumento(Currency(8280));
    // The kind of payer follows from the length of the punctuated number: 123.456.789-09 has 14
    // characters and is a person, 11.444.777/0001-61 has 18 and is a company. A CNPJ passed as 14
    // bare digits would count as a person.
    T.Sacado.Pessoa = CpfCnpj.size() > 14 ? pJuridica : pFisica;
    T.Sacado.NomeSacado = Pagador;
    T.Sacado.CNPJCPF = CpfCnpj;
    T.Sacado.Logradouro = "Av. Paulista";
    T.Sacado.Numero = "1000";
    T.Sacado.Bairro = "Bela Vista";
    T.Sacado.Cidade = "São Paulo";
    T.Sacado.UF = "SP";
    T.Sacado.CEP = "01310-100";
    T.Mensagem = {"Não receber após 30 dias"};
    return T;
  }

  TVEZuTitulo& Titulo(size_t I) { return Boleto.ListadeBoletos.PegaTitulo(I); }

  TPastaTemporaria Pasta;
  TVEZuBoleto Boleto;
  // Declared after Boleto, so it is destroyed first and its pointer does not outlive the object it
  // points to.
  TVEZuBoletoFCFortes FC;
};
