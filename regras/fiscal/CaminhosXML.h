#pragma once
// Where the XML store keeps each file of the NF-e operations, from the
// values of the rows; "/" separates the folders.
#include <string>
#include <string_view>

#include "platform/base/DataHora.h"

// Pasta/yyyy-mm of the date/: the month's folder of every store.
std::string PastaDoMes(std::string_view Pasta, TDateTime Data);
// key-nfe.xml: the NF-e's file in the store and in the component's work folder.
std::string NomeArquivoXMLNFe(std::string_view ChaveNFe);
// Pasta/yyyy-mm of the issue/key-nfe.xml.
std::string MontaCaminhoXMLNFe(std::string_view Pasta, TDateTime DataEmissao, std::string_view ChaveNFe);
// Its twin of the cancellation: Pasta/yyyy-mm of the issue/key-can.xml.
std::string MontaCaminhoXMLCancelamentoNFe(std::string_view Pasta, TDateTime DataEmissao, std::string_view ChaveNFe);
// Pasta/yyyy-mm of the issue/key-mdfe.xml: the authorised MDF-e; empty
// unless the key is 44 digits.
std::string MontaCaminhoXMLMDFe(std::string_view Pasta, TDateTime DataEmissao, std::string_view ChaveMDFe);
// Pasta/yyyy-mm of the letter's event (its issue)/key-sequence-cce.xml.
std::string MontaCaminhoXMLCCe(std::string_view Pasta, TDateTime DataEvento, std::string_view ChaveNFe,
                               int NumeroSequenciaCCe);
// Pasta/yyyy-mm of the letter's invoice's issue/key-nfe.xml.
std::string MontaCaminhoXMLNFeDaCCe(std::string_view Pasta, TDateTime DataEmissaoNF, std::string_view ChaveNFe);
// The incoming invoice's file under the purchase settings' folder, the key
// as digits; empty when that folder is not set.
std::string MontaCaminhoXMLNFeEntrada(std::string_view PastaEntrada, TDateTime DataEmissao, std::string_view ChaveNFe);
// Pasta/Inutilizadas/ + state code (2) + year (2) + CNPJ digits + model (2)
// + series (3) + first and last numbers (9 each) + "-procInutNFe.xml".
std::string MontaCaminhoXMLInutilizacao(std::string_view Pasta, std::string_view SiglaEstado, std::string_view Cnpj,
                                        int Ano, int Modelo, int Serie, int NotaInicial, int NotaFinal);
