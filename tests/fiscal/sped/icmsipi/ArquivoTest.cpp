/*
 * Writes one line of text fields through TBloco_0 and compares the saved file byte by byte.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "fiscal/sped/icmsipi/Bloco_0.h"
#include "tests/fiscal/sped/AuxiliarSPED.h"

using namespace SPEDFiscal;

TEST(ArquivoICMSIPI, CaractereForaDaPaginaSaiComoInterrogacao) {
  const std::string Caminho =
      testing::TempDir() + "efd_pagina_" + std::to_string(getpid()) + ".txt";
  std::remove(Caminho.c_str());
  TBloco_0 B;
  ConfiguraComoComponente(B);
  B.AtribuiNomeArquivo(Caminho);
  B.AdicionaLinha(B.CampoTexto("0190") + B.CampoTexto("m³") + B.CampoTexto("Ω €"));
  B.GravaBuffer();
  // In Windows-1252 ³ is B3 and € is 80; Ω has no code there and becomes a question mark.
  EXPECT_EQ(LeBytes(Caminho), "|0190|m\xB3|? \x80|\r\n");
  std::remove(Caminho.c_str());
}
